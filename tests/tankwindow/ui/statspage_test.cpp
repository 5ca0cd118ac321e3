/*
 * Exercises the statistics page of a tank window against a small fixed document. SetUp rewrites
 * the global measurement and event settings, adds three days of measurements to a fresh document
 * and opens the statistics page with event symbols shown. The tests read the page's kind list,
 * chart model, chart view and scroll bar, and drive the page through its widgets and through the
 * form's operations. They check redrawing, the form's modified flag, the switch to the events
 * page, the memory message and PDF printing. The fixture keeps a pointer to the second day's event
 * so that chart hit targets and the selected event can be compared by identity.
 */
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "document/tank.h"
#include "operations/eventoperations.h"
#include "tankwindow/ui/eventspage.h"
#include "tankwindow/ui/pagetestfixture.h"
#include "tankwindow/ui/statspage.h"
#include "tankwindow/ui/tankform.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace korvane;
using namespace korvane::ui;

namespace {

// Program settings with pH (blue, target 6.5..7.5), temperature and KH, the
// water change shown in the statistics; three days of pH and KH and one
// temperature, a water change on the second day.
class StatsPageTest : public test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        TSettings &s = AppSettings();
        for (auto &d : s.MSettings)
            d = MeasurementDefinition{-1, {}, {}, {}, 0, 0, 0};
        s.MSettings[0] = {0, "pH-Wert", "pH", "", 6.5L, 7.5L, 0xFF0000};
        s.MSettings[1] = {1, "Temperatur", "Temp", "", 24, 27, 0x0000FF};
        s.MSettings[2] = {2, "Karbonathärte", "KH", "", 4, 10, 0x00A000};
        // Clearing the event settings leaves the water change as the only user event kind, so it
        // is the only event symbol the chart can draw.
        s.ESettings->Clear();
        TUsereventItem &water = s.ESettings->Add();
        water.EventIndex = EventWaterChange;
        water.Caption = QStringLiteral("Wasserwechsel");
        water.ShowInStats = true;
        s.UpdateUnitTexts();
        form = std::make_unique<TTankform>(nullptr);
        form->newDocument(QStringLiteral("UNBENANNT1"));
        TTank &tank = form->tank();
        // Ticking every checklist entry lets each kind with enough values be drawn, so the curve
        // counts below depend only on the data.
        tank.StatsSettings.ChecklistData.fill(true);
        // The three events fall on today minus 3, 2 and 1 days, so the event a later test adds for
        // today is the newest one.
        const QDate first = dateOf(todayDayNumber()).addDays(-3);
        for (int day = 0; day < 3; ++day) {
            TEventItem &event = tank.Eventdata.Add();
            event.Date = toDayNumber(first.addDays(day));
            event.Time = 0.5;
            event.Name = QStringLiteral("Messung");
            // For days 0, 1 and 2 this gives pH 6.8, 6.9 and 7.0, and the next line gives KH 5, 6
            // and 7.
            event.Values[0] = 6.8L + day / 10.0L;
            event.Values[2] = 5 + day;
            // Temperature gets a value only on day 0; a single value is not enough for a curve, so
            // its list row is disabled.
            if (day == 0)
                event.Values[1] = 25;
            if (day == 1) {
                // The event is stored inside the document's event list, and the tests compare
                // chart targets and the events page selection against this address.
                changed = &event;
                event.UserEvents.Add().ApplyKind(*s.ESettings, EventWaterChange);
                // 50 is what the hover hint later shows as "50,00 L" in the German number format.
                event.UserEvents.Items(0).Wateramount = 50;
            }
        }
        form->newDocument(QStringLiteral("UNBENANNT1")); // the page takes the ticks over
        form->resize(1000, 700);
        form->show();
        form->setCurrentPage(TTankform::StatisticsPage);
        // The event symbols must be shown, or the chart would have no hit target for the water
        // change.
        page().showEventsBox()->setChecked(true);
        // Marking the form saved makes isModified start false, so the later check proves that
        // unticking a kind changes the document.
        form->markSaved();
    }

    TStatsPage &page() { return *form->statsPage(); }

    std::unique_ptr<TTankform> form;
    TEventItem *changed = nullptr;
};

TEST_F(StatsPageTest, ListAndChartFollowTheDocument) {
    QListWidget *list = page().kindList();
    // The four rows are the three defined kinds plus the computed CO2 row at index 3.
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("pH-Wert"));
    EXPECT_TRUE(list->item(0)->flags() & Qt::ItemIsEnabled);
    // One temperature only: the row stays disabled.
    EXPECT_FALSE(list->item(1)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(list->item(3)->text(), QStringLiteral("Calc CO2"));
    EXPECT_EQ(page().startEdit()->displayFormat(), QStringLiteral("dd.MM.yyyy"));

    const StatsChart &chart = page().chart();
    ASSERT_TRUE(page().chartView()->hasChart());
    // The view takes exactly the chart's computed geometry, which the scroll area then scrolls.
    EXPECT_EQ(page().chartView()->size(), QSize(chart.Geometry.Width, chart.Geometry.Height));
    EXPECT_EQ(chart.Curves.size(), 3u); // pH, KH and the computed CO2
    // The only target is the water change symbol of the second day.
    ASSERT_EQ(chart.Targets.size(), 1u);
    // The latest days are in view.
    QScrollBar *bar = page().scrollArea()->horizontalScrollBar();
    // A value equal to the maximum means the scroll area sits at its right end, where the newest
    // dates are.
    EXPECT_EQ(bar->value(), bar->maximum());

    // Unticking KH redraws without it and is a change of the document.
    EXPECT_FALSE(form->isModified());
    // Row 2 is KH; removing it drops the curve count from three to two.
    list->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(page().chart().Curves.size(), 2u);
    EXPECT_TRUE(form->isModified());

    // A new event (through its operation) refreshes the list: the
    // temperature now has two values.
    auto event = std::make_unique<TEventItem>();
    event->Date = todayDayNumber();
    event->Values[1] = 26;
    // Going through the operation, rather than editing the list directly, is what notifies the
    // page; the temperature then has 25 and 26 and its row is enabled.
    form->run(new TAddEventOperation(form->tank(), form->notifier(), std::move(event)));
    EXPECT_TRUE(list->item(1)->flags() & Qt::ItemIsEnabled);
}

TEST_F(StatsPageTest, HintOverTheSymbolAndDoubleClickJumpsToTheEvent) {
    TChartView *view = page().chartView();
    ASSERT_EQ(view->targets().size(), 1u);
    const ChartHitTarget target = view->targets().front();
    EXPECT_EQ(target.Event, changed);
    // Five pixels right and down of the symbol's position lies inside it, while three pixels up
    // and left, checked below, lies outside and gives an empty hint.
    const QPoint inside = target.Pos + QPoint(5, 5);
    EXPECT_TRUE(view->hintAt(inside).startsWith(DateText(dateOf(changed->Date))));
    EXPECT_TRUE(view->hintAt(inside).endsWith(
        QStringLiteral("Wasserwechsel:\r\n50,00 L\r\n\r\nDoppelklicken um zu diesem Eintrag zu "
                       "wechseln")));
    EXPECT_TRUE(view->hintAt(target.Pos - QPoint(3, 3)).isEmpty());

    // The view lives in a scroll area, so the point is scrolled into sight before the simulated
    // double click.
    page().scrollArea()->ensureVisible(inside.x(), inside.y());
    QTest::mouseDClick(view, Qt::LeftButton, {}, inside);
    EXPECT_EQ(form->currentPage(), TTankform::EventsPage);
    EXPECT_EQ(form->eventsPage()->selectedEvent(), changed);
}

TEST_F(StatsPageTest, TooLargeChartIsRefusedWithTheMessage) {
    TEventItem &old = form->tank().Eventdata.Add();
    // 7300 days is about twenty years back, which together with the start date below stretches the
    // time axis far wider than the default data.
    old.Date = todayDayNumber() - 7300;
    old.Values[0] = 7;
    page().startEdit()->setDate(QDate(1990, 1, 1));
    // setDate alone does not emit editingFinished, so the signal is sent by hand as if the user
    // had left the field.
    emit page().startEdit()->editingFinished();
    // The slider applies on "Update".
    page().zoomSlider()->setValue(100);
    for (QPushButton *button : page().findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("Update"))
            button->click();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().text,
              QStringLiteral("Nicht genug Speicher für diesen Vorgang, bitte wählen Sie einen "
                             "kleineren Zoom-Wert aus."));
    // After the refusal the view drops its chart and shrinks to 0 by 0 instead of keeping the old
    // picture.
    EXPECT_FALSE(page().chartView()->hasChart());
    EXPECT_EQ(page().chartView()->size(), QSize(0, 0));
}

TEST_F(StatsPageTest, PrintsTheChartIntoAPdf) {
    QTemporaryDir dir;
    // A high-resolution landscape printer writing a PDF into a temporary directory prints without
    // a real device.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageOrientation(QPageLayout::Landscape);
    const QString pdf = dir.filePath(QStringLiteral("statistik.pdf"));
    printer.setOutputFileName(pdf);
    page().printChart(printer);
    // More than 2000 bytes is taken as evidence that chart content was drawn, not just an empty
    // page.
    EXPECT_GT(QFileInfo(pdf).size(), 2000);
    // Setting KORVANE_CHART_PDF keeps a copy of the PDF outside the temporary directory for
    // inspection by eye.
    if (qEnvironmentVariableIsSet("KORVANE_CHART_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KORVANE_CHART_PDF"));
}

} // namespace
