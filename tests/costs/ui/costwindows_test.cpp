#include "../costtesting.h"
#include "app/installation.h"
#include "app/ui/mainform.h"
#include "common/daynumber.h"
#include "common/moneytext.h"
#include "costs/costlist.h"
#include "costs/ui/incexpform.h"
#include "costs/ui/periodpanel.h"
#include "costs/ui/runcostsform.h"
#include "operations/costoperations.h"
#include "reports/ui/printcommands.h"
#include "reports/ui/printrunner.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <limits>

namespace korvane {
namespace {

using ui::TIncExpForm;
using ui::TMainForm;
using ui::TRunCostsForm;
using ui::TTankform;

class CostWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        home.copyFromSourceInstallation(QStringLiteral("template"));
        installation::setupPaths();
        resetAppSettings();
        setTodayOverride(QDate(2026, 7, 1));
        m_previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TSettings &settings = AppSettings();
        settings.EPrice = 0.30;
        settings.WPrice = 2;
        settings.WWPrice = 3;
        settings.VolUnit = 0;
        settings.UpdateUnitTexts();
        settings.CurrencyText = QStringLiteral("€");
        for (const auto &[number, caption] : {std::pair{1, "Fische"}, std::pair{4, "Technik"}}) {
            TCostAccountItem &account = settings.CostAccounts->Add();
            account.AccountIndex = number;
            account.Caption = QString::fromUtf8(caption);
        }
    }
    void TearDown() override {
        ui::setDialogRunner({});
        setTodayOverride(QDate());
        QLocale::setDefault(m_previousLocale);
        resetAppSettings();
    }

    // A 10 W filter since 2020, a 50 l water change with 20 l of osmosis
    // water (waste 3 l per litre) in March 2025.
    static void fill(TTank &tank) {
        tank.Name = QStringLiteral("Wohnzimmer");
        tank.Date = toDayNumber(QDate(2024, 5, 1));
        tank.ROAvailable = true;
        tank.ROCalcWaterUsage = true;
        tank.ROValue = 3;
        TApplianceitem &filter = test::addAppliance(tank.Filters, QDate(2020, 1, 1), 10, 24);
        filter.Name = QStringLiteral("Außenfilter");
        filter.Kind = QStringLiteral("Topf");
        test::addWaterChange(tank, QDate(2025, 3, 1), 50, 20);
    }

    static QAction *command(TMainForm &form, const QString &caption) {
        for (QAction *action : form.findChildren<QAction *>())
            if (action->text() == caption)
                return action;
        ADD_FAILURE() << caption.toStdString();
        return nullptr;
    }

    test::TempInstallation home;
    test::FakeUserDialogs dialogs;

private:
    QLocale m_previousLocale;
};

TEST_F(CostWindowsTest, RunningCostsOfOneAquariumForAYear) {
    TTank tank;
    fill(tank);
    TRunCostsForm form([&](const auto &visit) { visit(tank); }, 2024);

    ui::TPeriodPanel *panel = form.periodPanel();
    // Two years before the set-up year up to the current one, the last chosen.
    ASSERT_EQ(panel->yearBox()->count(), 5);
    EXPECT_EQ(panel->yearBox()->itemText(0), QStringLiteral("2022"));
    EXPECT_EQ(panel->yearBox()->currentText(), QStringLiteral("2026"));
    EXPECT_TRUE(panel->choice(PeriodKind::Total)->isChecked());
    EXPECT_EQ(panel->choice(PeriodKind::Total)->text(), QStringLiteral("Gesamt bis heute"));

    panel->choice(PeriodKind::Year)->setChecked(true);
    panel->yearBox()->setCurrentText(QStringLiteral("2025"));
    form.updateButton()->click();

    struct Row {
        const char *row;
        const char *amount;
        const char *cost;
    };
    const Row expected[] = {
        {"Filter", "87,60 kWh", "26,28 €"},
        {"Beleuchtung", "0,00 kWh", "0,00 €"},
        {"Strom gesamt", "87,60 kWh", "26,28 €"},
        {"Erfasster Preis pro kWh:", "", "0,300 €"},
        {"Leitungswasser", "50,00 L", "0,25 €"},
        {"Umkehrosmosewasser", "(20,00 L)", "(0,10 €)"},
        {"Abfallwasser aus UO-Anlage", "60,00 L", "0,30 €"},
        {"Wasser gesamt", "110,00 L", "0,55 €"},
        {"Preis Wasser pro CBM:", "", "2,000 €"},
        {"Elektrizität", "87,60 kWh", "26,28 €"},
        {"Wasserverbrauch", "110,00 L", "0,55 €"},
        {"Kosten gesamt", "", "26,83 €"},
    };
    for (const Row &row : expected) {
        const QString name = QString::fromUtf8(row.row);
        EXPECT_EQ(form.amountText(name), QString::fromUtf8(row.amount)) << row.row;
        EXPECT_EQ(form.costText(name), QString::fromUtf8(row.cost)) << row.row;
    }

    // Water in the volume unit of the settings.
    AppSettings().VolUnit = 1;
    AppSettings().UpdateUnitTexts();
    AppSettings().CurrencyText = QStringLiteral("€");
    form.updateButton()->click();
    EXPECT_EQ(form.amountText(QStringLiteral("Leitungswasser")), QStringLiteral("13,23 Gal"));
    EXPECT_EQ(form.costText(QStringLiteral("Leitungswasser")), QStringLiteral("0,25 €"));

    // "Bereich" counts both end days; the window follows the document on
    // "Update".
    panel->choice(PeriodKind::Range)->setChecked(true);
    panel->fromEdit()->setDate(QDate(2026, 3, 1));
    panel->toEdit()->setDate(QDate(2026, 3, 10));
    tank.Filters.Items(0).EPower = 20;
    form.updateButton()->click();
    EXPECT_EQ(form.amountText(QStringLiteral("Filter")), QStringLiteral("4,80 kWh"));
    EXPECT_EQ(form.amountText(QStringLiteral("Leitungswasser")), QStringLiteral("0,00 Gal"));

    // One row per appliance, independent of the period.
    const QTableWidget *table = form.applianceTable();
    ASSERT_EQ(table->rowCount(), 1);
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c)
        cells << table->item(0, c)->text();
    EXPECT_EQ(cells, QStringList({"Wohnzimmer", "1", "Topf", "Außenfilter", "0,24", "0,07 €",
                                  "87,60", "26,28 €"}));
}

// "Drucken" prints a picture of the window on the printer chosen.
TEST_F(CostWindowsTest, PrintingPutsThePictureOfTheWindowOnThePage) {
    TTank tank;
    fill(tank);
    TRunCostsForm form([&](const auto &visit) { visit(tank); }, 2024);
    const QString pdf = home.path(QStringLiteral("kosten.pdf"));
    int asked = 0;
    ui::setDialogRunner([&](QDialog &dialog) {
        auto *print = qobject_cast<QPrintDialog *>(&dialog);
        if (!print)
            return int(QDialog::Rejected);
        ++asked;
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        return asked == 1 ? int(QDialog::Rejected) : int(QDialog::Accepted);
    });
    form.printButton()->click(); // cancelled: nothing printed
    EXPECT_FALSE(QFileInfo::exists(pdf));
    form.printButton()->click();
    EXPECT_EQ(asked, 2);
    const QByteArray bytes = test::fileBytes(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Image")) << "no picture on the page";
}

TEST_F(CostWindowsTest, IncomeExpenseWindowListsAccountsAndFollowsThePeriod) {
    IncomeExpenseRecords records;
    TCostItem income;
    income.Date = toDayNumber(QDate(2025, 12, 31), QTime(10, 0));
    income.Amount = 30;
    income.AccountIndex = 1;
    TCostItem expense;
    expense.Date = toDayNumber(QDate(2026, 2, 3));
    expense.Amount = 12.5L;
    expense.AccountIndex = 99;
    records.income = {income};
    records.expense = {expense};
    TIncExpForm form(records, nullptr);

    ui::TPeriodPanel *panel = form.periodPanel();
    EXPECT_EQ(panel->choice(PeriodKind::Total)->text(), QStringLiteral("Gesamt"));
    EXPECT_EQ(panel->yearBox()->count(), 2);
    EXPECT_EQ(panel->quarterBox()->currentText(), QStringLiteral("I"));
    EXPECT_EQ(panel->monthBox()->currentText(), QStringLiteral("Juli"));
    EXPECT_EQ(panel->extrapolateBox(), nullptr);

    auto listed = [&form] {
        QList<QStringList> rows;
        for (int i = 0; i < form.list()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = form.list()->topLevelItem(i);
            rows.append({item->text(0), item->text(1), item->text(2)});
        }
        return rows;
    };
    const QList<QStringList> all = {
        {"Fische", "30,00 €", "0,00 €"},    {"Technik", "0,00 €", "0,00 €"},
        {"UNBEKANNT", "0,00 €", "12,50 €"}, {"", "", ""},
        {"Total:", "30,00 €", "12,50 €"},   {"Gewinn:", "17,50 €", ""},
    };
    EXPECT_EQ(listed(), all);

    panel->choice(PeriodKind::Year)->setChecked(true);
    panel->yearBox()->setCurrentText(QStringLiteral("2025"));
    form.updateButton()->click();
    EXPECT_EQ(listed().at(4), QStringList({"Total:", "30,00 €", "0,00 €"}));

    // The first quarter of the current year holds the February expense.
    panel->choice(PeriodKind::Quarter)->setChecked(true);
    form.updateButton()->click();
    EXPECT_EQ(listed().at(4), QStringList({"Total:", "0,00 €", "12,50 €"}));
}

// "Drucken" recomputes the rows and hands them with the period's title and
// the aquarium to the income and expense report.
TEST_F(CostWindowsTest, IncomeExpensePrintGoesToItsReport) {
    TTank tank;
    tank.Name = QStringLiteral("Wohnzimmer");
    IncomeExpenseRecords records;
    TCostItem expense;
    expense.Date = toDayNumber(QDate(2026, 2, 3));
    expense.Amount = 12.5L;
    expense.AccountIndex = 4;
    records.expense = {expense};
    TIncExpForm form(records, &tank);
    form.periodPanel()->choice(PeriodKind::Month)->setChecked(true);
    form.periodPanel()->monthBox()->setCurrentIndex(1);

    QString name;
    QString title;
    const TTank *printedTank = nullptr;
    QList<IncExpReportRow> rows;
    ui::setPrintHook([&](const QString &report, TReportContext &context) {
        name = report;
        title = context.IncExpTitle;
        printedTank = context.Tank;
        ASSERT_NE(context.IncExpRows, nullptr);
        rows = *context.IncExpRows;
    });
    form.printButton()->click();
    ui::setPrintHook({});
    EXPECT_EQ(name, QStringLiteral("INCEXPREPORT"));
    EXPECT_EQ(title, QStringLiteral("Einträge des Monats Februar"));
    EXPECT_EQ(printedTank, &tank);
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows.at(1).Caption, QStringLiteral("Technik"));
    EXPECT_EQ(rows.at(1).SubTexts, QStringList({"0,00 €", "12,50 €"}));
    EXPECT_EQ(ui::PrintContext().IncExpRows, nullptr); // nothing left dangling
}

TEST_F(CostWindowsTest, AmountThatCannotBeWrittenShowsAnError) {
    IncomeExpenseRecords records;
    TCostItem broken;
    broken.Amount = std::numeric_limits<long double>::infinity();
    broken.AccountIndex = 4;
    broken.Date = toDayNumber(QDate(2026, 1, 5));
    records.income = {broken};
    TIncExpForm form(records, nullptr);
    EXPECT_EQ(form.list()->topLevelItem(1)->text(1), NotFormattableText());
    EXPECT_EQ(form.list()->topLevelItem(4)->text(1), NotFormattableText());
}

// The commands follow the active window and its document; the commands for
// all aquariums take the open window's unsaved data.
TEST_F(CostWindowsTest, CommandsFollowTheActiveDocument) {
    TMainForm form;
    QAction *expensesCurrent =
        command(form, QStringLiteral("Einnahmen/Ausgaben aktuelles Aquarium"));
    QAction *expensesAll = command(form, QStringLiteral("Einnahmen/Ausgaben für alle Aquarien"));
    QAction *runCostsCurrent = command(form, QStringLiteral("Betriebskosten aktuelles Aquarium"));
    QAction *runCostsAll = command(form, QStringLiteral("Betriebskosten für alle Aquarien"));
    ASSERT_TRUE(expensesCurrent && expensesAll && runCostsCurrent && runCostsAll);
    EXPECT_FALSE(expensesCurrent->isEnabled());
    EXPECT_FALSE(runCostsCurrent->isEnabled());
    EXPECT_TRUE(expensesAll->isEnabled());
    EXPECT_TRUE(runCostsAll->isEnabled());

    // A saved aquarium in the program folder, opened in a window.
    const QString file = home.path(QStringLiteral("becken.kvn"));
    {
        TTank tank;
        fill(tank);
        ASSERT_EQ(tank.SaveToFile(file), SaveResult::Saved);
    }
    TTankform *window = form.OpenTank(file, true);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(runCostsCurrent->isEnabled());
    EXPECT_FALSE(expensesCurrent->isEnabled());

    auto record = std::make_unique<TCostItem>();
    record->Date = toDayNumber(QDate(2026, 6, 1));
    record->Amount = 40;
    record->AccountIndex = 4;
    window->run(new TAddCostOperation(window->tank(), window->notifier(), CostSide::Expense,
                                      std::move(record)));
    EXPECT_TRUE(expensesCurrent->isEnabled());
    window->undoStack()->undo();
    EXPECT_FALSE(expensesCurrent->isEnabled());
    window->undoStack()->redo();
    EXPECT_TRUE(expensesCurrent->isEnabled());

    // The unsaved expense of the open window counts for all aquariums.
    QString total;
    ui::setDialogRunner([&total](QDialog &dialog) {
        if (auto *report = qobject_cast<TIncExpForm *>(&dialog))
            total = report->list()->topLevelItem(4)->text(2);
        return int(QDialog::Accepted);
    });
    expensesAll->trigger();
    EXPECT_EQ(total, QStringLiteral("40,00 €"));

    QString filter;
    ui::setDialogRunner([&filter](QDialog &dialog) {
        if (auto *costs = qobject_cast<TRunCostsForm *>(&dialog))
            filter = costs->amountText(QStringLiteral("Filter"));
        return int(QDialog::Accepted);
    });
    window->tank().Filters.Items(0).EPower = 1000; // unsaved as well
    runCostsCurrent->trigger();
    // "Gesamt bis heute": from 1 January 2020 to today, 2374 days.
    EXPECT_EQ(filter, QStringLiteral("56976,00 kWh"));
    filter.clear();
    runCostsAll->trigger();
    EXPECT_EQ(filter, QStringLiteral("56976,00 kWh"));

    dialogs.answerNext(UserDialogs::Answer::No); // not saved
    ASSERT_TRUE(window->parentWidget()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.tankWindowCount(), 0);
    EXPECT_FALSE(runCostsCurrent->isEnabled());
    EXPECT_FALSE(expensesCurrent->isEnabled());
}

} // namespace
} // namespace korvane
