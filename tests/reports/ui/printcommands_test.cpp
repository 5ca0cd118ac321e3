#include "app/ui/mainform.h"
#include "common/daynumber.h"
#include "document/tank.h"
#include "reports/reportcontext.h"
#include "reports/ui/printcommands.h"
#include "reports/ui/printperioddialogs.h"
#include "reports/ui/printrunner.h"
#include "schedule/appschedule.h"
#include "schedule/schedule.h"
#include "tankwindow/ui/costspage.h"
#include "tankwindow/ui/eventspage.h"
#include "tankwindow/ui/pagetestfixture.h"
#include "tankwindow/ui/stockpage.h"
#include "tankwindow/ui/tankform.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace korvane;
using namespace korvane::ui;

namespace {

double day(int year, int month, int dayOfMonth) {
    return toDayNumber(QDate(year, month, dayOfMonth));
}

// What reached the print runner: the report's name and a copy of the
// context as it was at that moment, with the plan's appointments listed.
struct PrintCall {
    QString name;
    TReportContext context;
    QStringList planItems; // "caption|tank name|current|app|auto"
};

// An aquarium "Wohnzimmer" with two events (3 and 20 March 2026), an income
// on 5 March and an expense on 10 January 2026, one fish and one plant, and
// program settings with 15 captioned measurement slots (slot 3 left empty).
class PrintCommandsTest : public test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        setTodayOverride(QDate(2026, 4, 1));
        TSettings &s = AppSettings();
        for (auto &d : s.MSettings)
            d = MeasurementDefinition{-1, {}, {}, {}, 0, 0, 0};
        for (int slot = 0; slot <= 15; ++slot)
            if (slot != 3)
                s.MSettings[slot] = {slot,
                                     QStringLiteral("Wert %1").arg(slot),
                                     QStringLiteral("W%1").arg(slot),
                                     QStringLiteral("mg/l"),
                                     0,
                                     0,
                                     0};
        setPrintHook([this](const QString &name, TReportContext &context) {
            PrintCall call{name, context, {}};
            if (context.PlanView)
                for (int i = 0; i < context.PlanView->Count(); ++i) {
                    const TScheduleitem &item = context.PlanView->Items(i);
                    call.planItems << QStringLiteral("%1|%2|%3|%4|%5")
                                          .arg(item.Caption, item.Tankname)
                                          .arg(item.IsCurrentTank)
                                          .arg(item.IsAppSchedule)
                                          .arg(item.IsAutoSchedule);
                }
            calls.push_back(call);
        });

        form = std::make_unique<TTankform>(nullptr);
        form->newDocument(QStringLiteral("UNBENANNT1"));
        TTank &tank = form->tank();
        tank.Name = QStringLiteral("Wohnzimmer");
        for (const auto &[date, name] : {std::pair{day(2026, 3, 3), "Messung"},
                                         std::pair{day(2026, 3, 20) + 0.75, "Wasserwechsel"}}) {
            TEventItem &event = tank.Eventdata.Add();
            event.Date = date;
            event.Name = QString::fromLatin1(name);
        }
        tank.Incomedata.Add().Date = day(2026, 3, 5);
        tank.Expensedata.Add().Date = day(2026, 1, 10);
        TFPIItem &fish = tank.Fishdata.Add();
        fish.Kind = 0;
        fish.LatName = QStringLiteral("Paracheirodon innesi");
        TFPIItem &plant = tank.Plantdata.Add();
        plant.Kind = 1;
        plant.LatName = QStringLiteral("Anubias nana");
        // Through a file, as a keeper opens it: the pages fill themselves.
        const QString path = home.path(QStringLiteral("wohnzimmer.kvn"));
        ASSERT_EQ(tank.SaveToFile(path), SaveResult::Saved);
        form = std::make_unique<TTankform>(nullptr);
        ASSERT_TRUE(form->openDocument(path));
    }

    void TearDown() override {
        setPrintHook({});
        printMemory() = {};
        PrintContext() = {};
        form.reset();
        setTodayOverride({});
        PageTest::TearDown();
    }

    // The next period dialog gets these dates (invalid: left as proposed)
    // and is confirmed, after fill had its say; the dialog's proposal is
    // kept in `proposed`.
    template <class Dialog>
    void confirmPeriod(QDate start, QDate end, std::function<void(Dialog &)> fill = {}) {
        answerEditors<Dialog>([this, start, end, fill](Dialog &dialog) {
            proposed = {dialog.startDate(), dialog.endDate()};
            if (start.isValid())
                dialog.setDates(start, end);
            if (fill)
                fill(dialog);
            dialog.accept();
        });
    }

    std::unique_ptr<TTankform> form;
    std::vector<PrintCall> calls;
    std::pair<QDate, QDate> proposed;
};

TEST_F(PrintCommandsTest, EveryCommandRunsItsReportOnTheWindowsDocument) {
    TTank *tank = &form->tank();
    auto button = [this](const char *name) {
        return form->findChild<QPushButton *>(QLatin1String(name));
    };
    auto selectSpecies = [this](const TFPIItem &species) {
        form->FillStockTree(false, false);
        form->stockPage()->tree()->setCurrentItem(form->stockPage()->nodeOf(&species));
    };
    const struct {
        const char *what;
        std::function<void()> trigger;
        const char *report;
        const TFPIItem *species;
    } cases[] = {
        {"file menu", [&] { form->fileMenuActions().at(3)->trigger(); }, "TANKDE", nullptr},
        {"tank data page", [&] { button("printTankButton")->click(); }, "TANKDE", nullptr},
        {"notes page",
         [&] {
             form->notesEdit()->setPlainText(QStringLiteral("Neue Wurzel"));
             button("printNotesButton")->click();
         },
         "NOTESDE", nullptr},
        {"income and expense page",
         [&] {
             confirmPeriod<TCostPeriodDialog>({}, {});
             form->costsPage()->printButton()->click();
         },
         "COSTSDE", nullptr},
        {"events",
         [&] {
             confirmPeriod<TEventPeriodDialog>({}, {});
             form->eventsPage()->printEventsAction()->trigger();
         },
         "EVENTDE", nullptr},
        {"measurements",
         [&] {
             confirmPeriod<TMeasurePeriodDialog>({}, {});
             form->eventsPage()->printMeasurementsAction()->trigger();
         },
         "MEASUREDE", nullptr},
        {"fish",
         [&] {
             selectSpecies(tank->Fishdata.Items(0));
             form->stockPage()->action(TStockPage::FPIPrint)->trigger();
         },
         "FISHDE", &tank->Fishdata.Items(0)},
        {"plant",
         [&] {
             selectSpecies(tank->Plantdata.Items(0));
             form->stockPage()->action(TStockPage::FPIPrint)->trigger();
         },
         "PLANTDE", &tank->Plantdata.Items(0)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        c.trigger();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].name, QLatin1String(c.report));
        EXPECT_EQ(calls[0].context.Tank, tank);
        if (c.species) {
            EXPECT_EQ(calls[0].context.Species, c.species);
        }
    }
    // The notes report prints the document's notes: the page's text.
    EXPECT_EQ(tank->Notes, QStringLiteral("Neue Wurzel"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(PrintCommandsTest, CommandsWithNothingToPrintStayQuietOrDisabled) {
    // An empty notes page prints nothing.
    form->notesEdit()->clear();
    form->findChild<QPushButton *>(QStringLiteral("printNotesButton"))->click();
    // A cancelled period dialog prints nothing.
    answerEditors<TEventPeriodDialog>([](TEventPeriodDialog &dialog) { dialog.reject(); });
    form->eventsPage()->printEventsAction()->trigger();
    EXPECT_TRUE(calls.empty());

    // Events and costs commands follow the document.
    EXPECT_TRUE(form->eventsPage()->printMeasurementsAction()->isEnabled());
    EXPECT_TRUE(form->costsPage()->printButton()->isEnabled());
    TTankform empty(nullptr);
    empty.newDocument(QStringLiteral("UNBENANNT2"));
    EXPECT_FALSE(empty.eventsPage()->printEventsAction()->isEnabled());
    EXPECT_FALSE(empty.eventsPage()->printMeasurementsAction()->isEnabled());
    EXPECT_FALSE(empty.costsPage()->printButton()->isEnabled());
}

TEST_F(PrintCommandsTest, IncomeAndExpensePeriodRunsFromTheEarliestEntryToToday) {
    // 23:59 on the 10th is inside, the 11th is the first day outside.
    confirmPeriod<TCostPeriodDialog>(QDate(2026, 2, 1), QDate(2026, 2, 10));
    form->costsPage()->printButton()->click();
    EXPECT_EQ(proposed.first, QDate(2026, 1, 10));
    EXPECT_EQ(proposed.second, QDate(2026, 4, 1));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].context.CostPeriodStart, day(2026, 2, 1));
    EXPECT_EQ(calls[0].context.CostPeriodEnd, day(2026, 2, 11));
}

TEST_F(PrintCommandsTest, EventAndMeasurementPeriodsRememberTheirOwnNextDay) {
    struct Step {
        const char *what;
        bool measurements;
        QDate start, end;
        bool remember;
        bool userEvents;
        QDate proposedStart, proposedEnd;
        double rememberedAfter;
    };
    // The proposal starts at the first event, or at the day after the last
    // period printed with "Letztes Datum merken"; each print-out has its own
    // memory, and an unticked box forgets it.
    const Step steps[] = {
        {"events, first time", false, QDate(2026, 3, 1), QDate(2026, 3, 10), true, false,
         QDate(2026, 3, 3), QDate(2026, 3, 20), day(2026, 3, 11)},
        {"events, remembered", false, QDate(2026, 3, 11), QDate(2026, 3, 15), false, true,
         QDate(2026, 3, 11), QDate(2026, 3, 20), 0},
        {"events, forgotten",
         false,
         {},
         {},
         true,
         true,
         QDate(2026, 3, 3),
         QDate(2026, 3, 20),
         day(2026, 3, 21)},
        {"measurements, own memory", true, QDate(2026, 3, 2), QDate(2026, 3, 19), true, true,
         QDate(2026, 3, 3), QDate(2026, 3, 20), day(2026, 3, 20)},
        {"measurements, remembered",
         true,
         {},
         {},
         true,
         true,
         QDate(2026, 3, 20),
         QDate(2026, 3, 20),
         day(2026, 3, 21)},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        calls.clear();
        if (step.measurements) {
            confirmPeriod<TMeasurePeriodDialog>(step.start, step.end,
                                                [&](TMeasurePeriodDialog &dialog) {
                                                    dialog.rememberBox()->setChecked(step.remember);
                                                });
            form->eventsPage()->printMeasurementsAction()->trigger();
        } else {
            confirmPeriod<TEventPeriodDialog>(
                step.start, step.end, [&](TEventPeriodDialog &dialog) {
                    dialog.rememberBox()->setChecked(step.remember);
                    dialog.userEventsBox()->setChecked(step.userEvents);
                });
            form->eventsPage()->printEventsAction()->trigger();
        }
        EXPECT_EQ(proposed.first, step.proposedStart);
        EXPECT_EQ(proposed.second, step.proposedEnd);
        ASSERT_EQ(calls.size(), 1u);
        const TReportContext &context = calls[0].context;
        const QDate start = step.start.isValid() ? step.start : step.proposedStart;
        const QDate end = step.end.isValid() ? step.end : step.proposedEnd;
        EXPECT_EQ(context.EventPeriodStart, toDayNumber(start));
        EXPECT_EQ(context.EventPeriodEnd, toDayNumber(end.addDays(1)));
        if (!step.measurements) {
            EXPECT_EQ(context.PrintUserEvents, step.userEvents);
        }
        const PrintMemory &memory = printMemory();
        EXPECT_EQ(step.measurements ? memory.MeasureDate : memory.EventDate, step.rememberedAfter);
    }
}

TEST_F(PrintCommandsTest, MeasurementChoiceIsCheckedRememberedAndRequired) {
    // First time: the first 13 usable slots (slot 3 has no caption) are ticked.
    std::array<bool, ReportMeasureSlotCount> expected{};
    for (int slot : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        expected[slot] = true;
    confirmPeriod<TMeasurePeriodDialog>({}, {}, [](TMeasurePeriodDialog &dialog) {
        QListWidget *list = dialog.valueList();
        EXPECT_EQ(list->count(), 100);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("Wert 0 [mg/l]"));
        EXPECT_EQ(list->item(3)->text(), QStringLiteral("-"));
        EXPECT_FALSE(list->item(3)->flags() & Qt::ItemIsEnabled);
        // A 14th tick is refused with a message, and the tick stays.
        list->item(14)->setCheckState(Qt::Checked);
        EXPECT_EQ(list->item(14)->checkState(), Qt::Checked);
        list->item(14)->setCheckState(Qt::Unchecked);
        list->item(0)->setCheckState(Qt::Unchecked);
        list->item(15)->setCheckState(Qt::Checked);
    });
    form->eventsPage()->printMeasurementsAction()->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Es können nur maximal 13 Messwerte "
                                                          "gedruckt werden. Bitte wählen Sie "
                                                          "maximal 13 aus.")});
    expected[0] = false;
    expected[15] = true;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].context.MeasureSelection, expected);

    // The next dialog ticks what was printed; nothing ticked prints nothing.
    dialogs.clear();
    calls.clear();
    const double remembered = printMemory().MeasureDate;
    confirmPeriod<TMeasurePeriodDialog>({}, {}, [&](TMeasurePeriodDialog &dialog) {
        EXPECT_EQ(dialog.selection(), expected);
        for (int row = 0; row < dialog.valueList()->count(); ++row)
            dialog.valueList()->item(row)->setCheckState(Qt::Unchecked);
    });
    form->eventsPage()->printMeasurementsAction()->trigger();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(dialogs.texts(),
              QStringList{QStringLiteral(
                  "Es wurde keine Messwerte ausgewählt, es ist daher kein Druck möglich")});
    EXPECT_EQ(printMemory().MeasureDate, remembered); // no print, the date stays
}

TEST_F(PrintCommandsTest, ThirtyDayPlanHoldsTheListsOfTheDueAlert) {
    TScheduleitem &program = AppSchedule().Add();
    program.Caption = QStringLiteral("Futter kaufen");
    program.IsAppSchedule = true;
    // Another aquarium in the program folder, which the plan scans.
    {
        TTank other;
        PrepareNewTank(other, QStringLiteral("Keller"));
        other.Calcschedules = false;
        other.Scheduledata.Add().Caption = QStringLiteral("Filter prüfen");
        ASSERT_EQ(other.SaveToFile(home.path(QStringLiteral("keller.kvn"))), SaveResult::Saved);
    }

    TMainForm main;
    TTankform *window = main.OpenTank(home.path(QStringLiteral("wohnzimmer.kvn")), true);
    ASSERT_NE(window, nullptr);
    window->tank().Scheduledata.Add().Caption = QStringLiteral("Dünger");
    QAction *plan = nullptr;
    for (QAction *a : main.findChildren<QAction *>())
        if (a->text() == QStringLiteral("30 Tage-Terminplan drucken"))
            plan = a;
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(plan->isEnabled());
    EXPECT_EQ(plan->shortcut(), QKeySequence(Qt::Key_F11));
    plan->trigger();

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, QStringLiteral("SCHEDULEDE"));
    EXPECT_EQ(calls[0].context.PlanToday, day(2026, 4, 1));
    // Program, the window's aquarium (its unsaved appointment too), the
    // other aquarium file, then the automatic water change of the window's.
    const QStringList &items = calls[0].planItems;
    ASSERT_EQ(items.size(), 4) << items.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(items[0], QStringLiteral("Futter kaufen||0|1|0"));
    EXPECT_EQ(items[1], QStringLiteral("Dünger|Wohnzimmer|1|0|0"));
    EXPECT_EQ(items[2], QStringLiteral("Filter prüfen|Keller|0|0|0"));
    EXPECT_TRUE(items[3].endsWith(QStringLiteral("|Wohnzimmer|0|0|1"))) << items[3].toStdString();
    // The plan's lists exist only while it is printed.
    EXPECT_EQ(PrintContext().PlanView, nullptr);

    // Without a tank window the aquarium files come from the scan alone.
    calls.clear();
    PrintSchedulePlan(&main, nullptr);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].planItems.contains(QStringLiteral("Filter prüfen|Keller|0|0|0")));
    EXPECT_FALSE(calls[0].planItems.contains(QStringLiteral("Dünger|Wohnzimmer|1|0|0")));
}

} // namespace
