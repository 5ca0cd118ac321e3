/*
 * Tests the fish search dialog run from the species browser. It covers text search over chosen
 * fields, the cases that find nothing and parameter search over grid ranges and display units. It
 * also checks which button is default as focus moves and which dialog state is kept between runs.
 * SetUp writes the same four fish for every test, and the dialog is driven by a runner installed
 * just before Search.
 */
#include "app/session.h"
#include "app/ui/numedit.h"
#include "settings/settings.h"
#include "species/ui/dbvaluegrid.h"
#include "species/ui/speciesbrowser.h"
#include "species/ui/speciessearch.h"
#include "speciesfixture.h"

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>

using namespace korvane;
using namespace korvane::ui;

namespace {

class SearchTest : public test::SpeciesWindowTest {
protected:
    // Four fish with temperatures 22 to 26: position 0 Neonsalmler (length 3, pH 5–7), 1
    // Goldsaum-Buntbarsch (20, 6.5–8), 2 Flussbarsch (4, 6–8), 3 Skalar (15, 6–8).
    void SetUp() override {
        SpeciesWindowTest::SetUp();
        TFishDB db;
        auto add = [&](const char *lat, const char *com, const char *comFam, float length,
                       float pHMin, float pHMax) {
            auto &item = db.Add();
            item.LatName = lat;
            item.ComName = com;
            item.ComFam = comFam;
            item.Length = length;
            item.pHMin = pHMin;
            item.pHMax = pHMax;
            item.TempMin = 22;
            item.TempMax = 26;
        };
        add("Paracheirodon innesi", "Neonsalmler", "Salmler", 3, 5, 7);
        add("Aequidens rivulatus", "Goldsaum-Buntbarsch", "Buntbarsche", 20, 6.5f, 8);
        add("Perca fluviatilis", "Flussbarsch", "Echte Barsche", 4, 6, 8);
        add("Pterophyllum scalare", "Skalar", "Buntbarsche", 15, 6, 8);
        ASSERT_TRUE(db.Save(SpeciesDbPath(TSpeciesGroup::Fish)).ok());
    }

    // Joins the position column and the German name column, such as "3 Skalar"; column 1 is left
    // out.
    static QStringList captions(const QTreeWidget &list) {
        QStringList result;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            result << list.topLevelItem(i)->text(0) + QLatin1Char(' ') +
                          list.topLevelItem(i)->text(2);
        return result;
    }

    // Runs the browser's search with the dialog filled and started by act.
    static void searchWith(TSpeciesBrowser &browser, std::function<void(TFDB_Searchform &)> act) {
        // Installed before Search so that the dialog Search opens is handed to act; its result
        // goes back to the browser.
        setDialogRunner([act = std::move(act)](QDialog &dialog) {
            auto &form = dynamic_cast<TFDB_Searchform &>(dialog);
            act(form);
            return form.result();
        });
        browser.Search();
    }
};

TEST_F(SearchTest, TextSearchShowsRecordPositionsAsCaptions) {
    TSpeciesBrowser browser(TSpeciesGroup::Fish);
    searchWith(browser, [](TFDB_Searchform &form) {
        EXPECT_EQ(form.windowTitle(), "Suchen");
        EXPECT_EQ(form.kind(), 0);
        // Mixed case shows that matching ignores case.
        form.searchText()->setText("bArScH");
        form.textSearchButton()->click();
    });
    // Goldsaum-Buntbarsch, Flussbarsch; Skalar by its family "Buntbarsche".
    EXPECT_EQ(captions(*browser.list()),
              QStringList({"1 Goldsaum-Buntbarsch", "2 Flussbarsch", "3 Skalar"}));
    // The first record found, position 1, is selected.
    EXPECT_EQ(browser.selectedPosition(), 1);
    EXPECT_TRUE(dialogs.texts().isEmpty());

    // With only the German name searched, the family no longer counts.
    searchWith(browser, [](TFDB_Searchform &form) {
        // No fields unchecks every field box; box 1 then searches the German name alone.
        form.noFieldsButton()->click();
        form.fieldBoxes()[1]->setChecked(true);
        form.textSearchButton()->click();
    });
    EXPECT_EQ(captions(*browser.list()), QStringList({"1 Goldsaum-Buntbarsch", "2 Flussbarsch"}));
}

TEST_F(SearchTest, NothingFoundIsSaidAndTheFullListShown) {
    struct Case {
        const char *name;
        std::function<void(TFDB_Searchform &)> act;
        QStringList messages;
    };
    const Case cases[] = {
        {"empty text",
         [](TFDB_Searchform &f) {
             f.searchText()->clear();
             f.textSearchButton()->click();
         },
         {"Keine Einträge gefunden"}},
        {"no fields",
         [](TFDB_Searchform &f) {
             f.searchText()->setText("Neon");
             f.noFieldsButton()->click();
             f.textSearchButton()->click();
         },
         {"Keine Einträge gefunden"}},
        {"grid cell no number",
         [](TFDB_Searchform &f) {
             // A cell that is no number is reported first, and then the empty result.
             f.grid()->item(0, 0)->setText("fünf");
             f.parameterSearchButton()->click();
         },
         {"Eingabe bei Wasserwerten ist falsch", "Keine Einträge gefunden"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        TSpeciesBrowser browser(TSpeciesGroup::Fish);
        // Starts from a list reduced to position 2, so that the return to the full list can be
        // seen.
        FillSpeciesRows(*browser.list(), {2}, [](int) { return std::pair{QString(), QString()}; });
        searchWith(browser, c.act);
        EXPECT_EQ(dialogs.texts(), c.messages);
        EXPECT_EQ(captions(*browser.list()), QStringList({"0 Neonsalmler", "1 Goldsaum-Buntbarsch",
                                                          "2 Flussbarsch", "3 Skalar"}));
        // After nothing is found, position 0 is selected.
        EXPECT_EQ(browser.selectedPosition(), 0);
    }
}

TEST_F(SearchTest, ParameterSearchUsesGridBoundsAndDisplayLengths) {
    // With inch display, the range 1 to 2 is converted back before comparing, and it covers
    // lengths 3 and 4 but not 15 or 20.
    AppSettings().LengthUnit = 1; // inch
    AppSettings().UpdateUnitTexts();
    TSpeciesBrowser browser(TSpeciesGroup::Fish);
    searchWith(browser, [](TFDB_Searchform &form) {
        form.lengthBox()->setChecked(true);
        form.fromField(1)->setText("1");
        form.toField(1)->setText("2");
        form.parameterSearchButton()->click();
    });
    EXPECT_EQ(captions(*browser.list()), QStringList({"0 Neonsalmler", "2 Flussbarsch"}));
    searchWith(browser, [](TFDB_Searchform &form) {
        form.lengthBox()->setChecked(false);
        // Grid row 0 is pH here: 5,5 to 9 with a decimal comma keeps the three fish whose span
        // lies inside and drops Neonsalmler, whose minimum is 5.
        form.grid()->item(0, 0)->setText("5,5");
        form.grid()->item(0, 1)->setText("9");
        form.parameterSearchButton()->click();
    });
    EXPECT_EQ(captions(*browser.list()),
              QStringList({"1 Goldsaum-Buntbarsch", "2 Flussbarsch", "3 Skalar"}));
}

TEST_F(SearchTest, DefaultButtonFollowsTheGroupWorkedIn) {
    TFishDB fish;
    TPlantDB plants;
    QTreeWidget list;
    TFDB_Searchform fishForm(fish, list);
    TPDB_Searchform plantForm(plants, list);
    // The fish and plant forms are checked in turn through their common base.
    for (TDbSearchDialog *form :
         {static_cast<TDbSearchDialog *>(&fishForm), static_cast<TDbSearchDialog *>(&plantForm)}) {
        SCOPED_TRACE(form->windowTitle().toStdString());
        form->show();
        QApplication::setActiveWindow(form);
        // With no focus inside the form, Cancel is the default button.
        EXPECT_TRUE(form->cancelButton()->isDefault());
        form->searchText()->setFocus();
        EXPECT_TRUE(form->textSearchButton()->isDefault());
        form->grid()->setFocus();
        // Focus in the grid moves the default to parameter search and away from text search.
        EXPECT_TRUE(form->parameterSearchButton()->isDefault());
        EXPECT_FALSE(form->textSearchButton()->isDefault());
        // Focus on a field box gives the default back to text search.
        form->fieldBoxes().last()->setFocus();
        EXPECT_TRUE(form->textSearchButton()->isDefault());
        form->cancelButton()->click();
    }
    EXPECT_EQ(plantForm.windowTitle(), "Pflanzensuche");
    // The plant form has nine field boxes.
    EXPECT_EQ(plantForm.fieldBoxes().size(), 9);
}

TEST_F(SearchTest, StateIsKeptButTheGridStartsFromItsDefaults) {
    TSpeciesBrowser browser(TSpeciesGroup::Fish);
    // Everything set here is cancelled, yet the next run shows it again, except the grid cell.
    searchWith(browser, [](TFDB_Searchform &form) {
        form.searchText()->setText("Skalar");
        form.fieldBoxes()[4]->setChecked(false);
        form.diffLevelBox()->setChecked(true);
        form.toField(2)->setText("7");
        form.flagBoxes()[3]->setChecked(true);
        form.grid()->item(1, 1)->setText("30");
        form.cancelButton()->click();
    });
    searchWith(browser, [](TFDB_Searchform &form) {
        EXPECT_EQ(form.searchText()->text(), "Skalar");
        EXPECT_FALSE(form.fieldBoxes()[4]->isChecked());
        EXPECT_TRUE(form.fieldBoxes()[5]->isChecked());
        EXPECT_TRUE(form.diffLevelBox()->isChecked());
        EXPECT_EQ(form.toField(2)->text(), "7");
        EXPECT_TRUE(form.flagBoxes()[3]->isChecked());
        // The grid cell returns to its default of 99 instead of keeping 30.
        EXPECT_EQ(form.grid()->item(1, 1)->text(), "99");
        form.cancelButton()->click();
    });
    QSettings ini(session::IniFileName(), QSettings::IniFormat);
    // The search text is stored under FDBSearchform in the session ini file.
    EXPECT_EQ(ini.value("FDBSearchform/SearchText").toString(), "Skalar");
}

} // namespace
