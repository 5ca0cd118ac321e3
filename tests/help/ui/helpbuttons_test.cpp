// Every "Hilfe" button of the program opens the help on its window's topic;
// in a dialog F1 does the same.
#include "app/installation.h"
#include "app/processvalues.h"
#include "calculators/ui/co2bubbledialog.h"
#include "calculators/ui/co2dialog.h"
#include "calculators/ui/hardnessdialog.h"
#include "calculators/ui/matfilterdialog.h"
#include "calculators/ui/temperaturemixdialog.h"
#include "common/daynumber.h"
#include "costs/incomeexpense.h"
#include "costs/ui/costitemeditform.h"
#include "costs/ui/incexpform.h"
#include "costs/ui/runcostsform.h"
#include "document/tank.h"
#include "help/helpcontexts.h"
#include "schedule/plannerschedules.h"
#include "schedule/ui/scheduleeditform.h"
#include "schedule/ui/scheduleplannerform.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "settings/ui/costaccountform.h"
#include "settings/ui/eventkindform.h"
#include "settings/ui/settingsform.h"
#include "species/fishdb.h"
#include "species/speciesdb.h"
#include "species/ui/dbrecordeditor.h"
#include "species/ui/namedbwindow.h"
#include "species/ui/speciesbrowser.h"
#include "species/ui/speciessearch.h"
#include "stock/ui/specieseditform.h"
#include "stock/ui/stocklistdeleteform.h"
#include "stock/ui/stocklisteditform.h"
#include "stock/ui/stocklistmoveform.h"
#include "stock/ui/stocklistorderform.h"
#include "stock/ui/tankimportform.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "tankwindow/ui/appliancedialog.h"
#include "tankwindow/ui/controllerdialogs.h"
#include "tankwindow/ui/eventdialog.h"
#include "tankwindow/ui/tankdatadialog.h"
#include "tankwindow/ui/tankform.h"
#include "tankwindow/ui/usereventdialog.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace korvane;
using namespace korvane::ui;

namespace {

// The visible "Hilfe" buttons among the widget's children.
QList<QAbstractButton *> helpButtons(QWidget &widget) {
    // Captions are compared after removing '&' mnemonics, so "&Hilfe" counts. `isHidden` checks
    // only a button's own hidden flag, so buttons of a window not yet shown, or on a tab that is
    // not current, still count. `findChildren` searches all descendants.
    QList<QAbstractButton *> found;
    for (QAbstractButton *b : widget.findChildren<QAbstractButton *>())
        if (QString(b->text()).remove(QLatin1Char('&')) == QLatin1String("Hilfe") && !b->isHidden())
            found.append(b);
    return found;
}

class HelpButtonTest : public ::testing::Test {
protected:
    // The template installation, paths and reset settings are in place before any window reads
    // `AppSettings`.
    void SetUp() override {
        home.copyFromSourceInstallation(QStringLiteral("template"));
        installation::setupPaths();
        resetAppSettings();
        // Every context passed to the help handler is collected in `asked`; the replaced handler
        // is kept for `TearDown`.
        m_previous = help::SetHelpHandler([this](int context) { asked.append(context); });

        // `tank` gets one fish with a single stock entry and one `Invertdata` item; `target` gets
        // one fish, for the windows that import or move into it.
        PrepareNewTank(tank, QStringLiteral("Becken"));
        PrepareNewTank(target, QStringLiteral("Ziel"));
        // `fish` and `stock` point into `tank`'s own lists.
        fish = &tank.Fishdata.Add(std::make_unique<TFPIItem>(0));
        fish->LatName = QStringLiteral("Paracheirodon innesi");
        stock = &fish->StockList.Add();
        stock->Date = toDayNumber(QDate(2026, 3, 1));
        stock->mQty = 3;
        TFPIItem &plant = tank.Invertdata.Add(std::make_unique<TFPIItem>(2));
        plant.LatName = QStringLiteral("Neocaridina davidi");
        target.Fishdata.Add(std::make_unique<TFPIItem>(0)).LatName =
            QStringLiteral("Betta splendens");

        // A fish database with one record is saved at the species database path; a failed save
        // aborts the fixture.
        TFishDB db;
        db.Add().LatName = QStringLiteral("Paracheirodon innesi");
        ASSERT_TRUE(db.Save(SpeciesDbPath(TSpeciesGroup::Fish)).ok());
    }
    // Restoring the handler keeps the lambda capturing `this` from outliving the fixture.
    void TearDown() override { help::SetHelpHandler(m_previous); }

public:
    // The records the windows of the table below work on.
    test::TempInstallation home;
    test::FakeUserDialogs dialogs;
    // Cleared before each click or key, so it holds only the contexts asked for since then.
    QList<int> asked;
    TTank tank;
    TTank target;
    TFPIItem *fish = nullptr;
    TStockListItem *stock = nullptr;
    TEventItem event;
    TUsereventItem userEvent;
    TUsereventItem eventKind;
    TApplianceitem appliance;
    TCostItem cost;
    TScheduleitem appointment;
    PlannerSchedules planner;
    // The list that the species search window is given.
    QTreeWidget searchList;

private:
    help::HelpHandler m_previous;
};

// One row of the table: a name for the trace, the expected context, and a factory building the
// window from the fixture.
struct Window {
    const char *name;
    int context;
    std::function<std::unique_ptr<QWidget>(HelpButtonTest &)> make;
};

// Upcasts to `unique_ptr<QWidget>`, so every factory lambda returns the one type `std::function`
// in `Window` requires.
template <typename T, typename... Args> std::unique_ptr<QWidget> make(Args &&...args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

TEST_F(HelpButtonTest, EveryHelpButtonOpensItsWindowsTopic) {
    const Window windows[] = {
        {"tank data dialog", 510, [](auto &t) { return make<TTankDataDialog>(t.tank); }},
        {"appliance editor", 510,
         [](auto &t) {
             return make<TApplianceDialog>(ApplianceGroup::Filters, t.appliance, AppSettings());
         }},
        {"controller settings", 510,
         [](auto &) { return make<TControllerSettingsDialog>(QStringLiteral("AC1")); }},
        {"event dialog", 30200,
         [](auto &t) { return make<TEventDialog>(t.tank, t.event, nullptr); }},
        {"user event dialog", 30200,
         [](auto &t) { return make<TUserEventDialog>(t.tank, t.userEvent, nullptr); }},
        {"CO2 calculator", 40100, [](auto &t) { return make<TCO2Form>(AppSettings(), &t.tank); }},
        {"CO2 bubble calculator", 40200,
         [](auto &t) { return make<TCO2BubbleForm>(AppSettings(), &t.tank); }},
        {"hardness calculator", 40300, [](auto &) { return make<THardnessForm>(AppSettings()); }},
        {"water mixing", 40400, [](auto &) { return make<TWaterMixForm>(AppSettings()); }},
        {"mat filter", 40500, [](auto &) { return make<TMatFilterForm>(1000); }},
        {"running costs", 50100,
         [](auto &t) {
             // The running-costs form gets a visitor that visits only the fixture's tank, and the
             // year 2024.
             return make<TRunCostsForm>([&t](const auto &visit) { visit(t.tank); }, 2024);
         }},
        {"income and expense report", 50200,
         [](auto &t) { return make<TIncExpForm>(IncomeExpenseRecords{}, &t.tank); }},
        {"cost entry", 50300, [](auto &t) { return make<TCostItemEditForm>(&t.tank, t.cost); }},
        {"cost account editor", 80500,
         [](auto &) {
             // The predicate answers false for every id.
             return make<TCostAccountForm>(TCostAccountForm::Values{}, false,
                                           [](std::int32_t) { return false; });
         }},
        {"event kind editor", 80300,
         [](auto &t) { return make<TEventKindForm>(t.eventKind, *AppSettings().Imagelist); }},
        {"species database", 90005,
         [](auto &) { return make<TSpeciesBrowser>(TSpeciesGroup::Fish); }},
        {"species record editor", 90005,
         [](auto &) { return make<TDbRecordEditor>(TSpeciesGroup::Fish); }},
        {"species search", 90015,
         [](auto &t) {
             // The static database outlives this lambda and the form built from it, and is created
             // once on first use.
             static const TFishDB db;
             return make<TFDB_Searchform>(db, t.searchList);
         }},
        {"name database", 90025, [](auto &) { return make<TNDB_enterform>(); }},
        {"planner", 100010,
         [](auto &t) { return make<TSchedulePlannerForm>(t.planner, nullptr, QString()); }},
        {"appointment editor", 100015,
         [](auto &t) {
             return make<TScheduleEditForm>(t.appointment, &t.tank, QStringLiteral("/b/x.kvn"));
         }},
        {"species entry editor", 20100,
         [](auto &t) { return make<TFishEditForm>(t.tank, nullptr, 0); }},
        {"plant entry editor", 20100,
         [](auto &t) { return make<TPlantEditForm>(t.tank, nullptr); }},
        {"stock entry editor", 20100,
         [](auto &t) { return make<TStocklisteditform>(t.tank, *t.fish, *t.stock, true); }},
        {"tank import", 20250, [](auto &t) { return make<TTankImportForm>(t.target); }},
        {"stock delete", 20300,
         [](auto &t) {
             // The delete form gets a day in December 2026, after the stock entry's March date.
             return make<TStocklistDeleteForm>(*t.fish, t.tank, toDayNumber(QDate(2026, 12, 15)));
         }},
        {"stock order", 20800,
         [](auto &t) { return make<TStocklistOrderForm>(t.tank, t.tank.Invertdata); }},
        {"stock move", 21000, [](auto &t) { return make<TStocklistmoveform>(*t.fish, t.target); }},
    };
    // Each window needs exactly one visible, enabled help button, and one click must ask for
    // exactly its context, once.
    for (const Window &w : windows) {
        SCOPED_TRACE(w.name);
        // A fresh window per row, destroyed at the end of the iteration.
        std::unique_ptr<QWidget> window = w.make(*this);
        const QList<QAbstractButton *> buttons = helpButtons(*window);
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_TRUE(buttons.first()->isEnabled());
        asked.clear();
        buttons.first()->click();
        EXPECT_EQ(asked, QList<int>({w.context}));

        // F1 in the dialog asks for the same topic.
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        asked.clear();
        QTest::keyClick(window.get(), Qt::Key_F1);
        EXPECT_EQ(asked, QList<int>({w.context}));
    }
}

TEST_F(HelpButtonTest, TankWindowPagesOpenTheirTopics) {
    TTankform form(nullptr);
    // A new, empty document gives the tank window its pages.
    form.newDocument(QStringLiteral("UNBENANNT1"));
    // The first tab widget found among the descendants is taken as the page set.
    auto *pages = form.findChild<QTabWidget *>();
    ASSERT_NE(pages, nullptr);
    const std::pair<int, int> cases[] = {
        {TTankform::TankPage, 200}, {TTankform::StockPage, 20000}, {TTankform::EventsPage, 30000}};
    for (const auto &[page, context] : cases) {
        SCOPED_TRACE(page);
        // Buttons are searched only under that page, so each page must own exactly one.
        const QList<QAbstractButton *> buttons = helpButtons(*pages->widget(page));
        ASSERT_EQ(buttons.size(), 1);
        asked.clear();
        buttons.first()->click();
        EXPECT_EQ(asked, QList<int>({context}));
    }
}

TEST_F(HelpButtonTest, SettingsDialogOpensTheTopicOfItsActivePage) {
    const std::pair<const char *, int> pages[] = {
        {"Allgemeine Optionen", 80100}, {"Messwerte", 80200},     {"Ereignisvorlagen", 80300},
        {"Ereignis-Symbole", 80400},    {"Kosten-Konten", 80500}, {"Einheiten", 80600},
        {"Suchpfade", 80700},           {"Zugriffsrechte", 80705}};
    TSettingsForm form(AppSettings());
    auto *tabs = form.findChild<QTabWidget *>();
    ASSERT_NE(tabs, nullptr);
    const QList<QAbstractButton *> buttons = helpButtons(form);
    ASSERT_EQ(buttons.size(), 1);
    // The loop then runs over 7 or 8 tabs, matching the count actually shown.
    ASSERT_GE(tabs->count(), 7); // the access rights only for an administrator
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(tabs->tabText(i).toStdString());
        EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(pages[i].first));
        // The one button must follow the current tab, e.g. index 4 "Kosten-Konten" gives 80500.
        tabs->setCurrentIndex(i);
        asked.clear();
        buttons.first()->click();
        EXPECT_EQ(asked, QList<int>({pages[i].second}));
    }
}

} // namespace
