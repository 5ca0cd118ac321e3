/*
 * Hosts the statistics page: a left panel of measurement rows, period pickers, zoom and options,
 * and a scrolling chart with a separate value-axis strip. Settings are read from widgets into
 * ChartOptions, the chart is laid out by PrepareStatsChart, and TChartView paints only the visible
 * parts through a drawer that reads the kept m_drawn and m_drawnOptions. The m_filling flag mutes
 * widget signals while the code itself sets values, so loading, activating or refilling does not
 * redraw or report a change. m_stale marks a row list that must be rebuilt before the next redraw
 * triggered by a resize. Printing lays the chart out again so the whole period fits inside the
 * configured margins.
 */
#include "tankwindow/ui/statspage.h"

#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "operations/operation.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "tankwindow/ui/panelsplitter.h"
#include "tankwindow/ui/tankform.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

// Zoom used at start-up and by "Reset"; it matches the initial m_zoomPos, so the slider and the
// applied zoom agree before any state is loaded.
constexpr int DefaultZoom = 10;
// Item data role that holds a row's measurement slot number, so a list item can be mapped back to
// its slot after the list is rebuilt.
constexpr int SlotRole = Qt::UserRole;

// The colour sample is 20×12 pixels, the same as the list's icon size, so it is shown unscaled.
QIcon swatch(const QColor &colour) {
    QPixmap pixmap(20, 12);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Hints are shown with plain line breaks.
QString hintForDisplay(const QString &text) {
    QString shown = text;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// ---------------------------------------------------------------------------
// Chart view

TChartView::TChartView(QWidget *parent) : QWidget(parent) {
    // Mouse tracking is needed so move events arrive without a button held, which is what drives
    // the hints.
    setMouseTracking(true);
    // The timer keeps refreshing the hint while the pointer rests; it is stopped when the pointer
    // leaves or is found outside the widget.
    m_hintTimer = new QTimer(this);
    m_hintTimer->setInterval(100);
    connect(m_hintTimer, &QTimer::timeout, this, &TChartView::refreshHint);
}

// An empty size drops the drawer, so hasChart() turns false and paintEvent only fills white. The
// targets are kept either way and still drive hints and double clicks.
void TChartView::setChart(QSize size, PartDrawer draw, std::vector<ChartHitTarget> targets) {
    const bool none = size.isEmpty();
    m_size = none ? QSize(0, 0) : size;
    m_draw = none ? PartDrawer() : std::move(draw);
    m_targets = std::move(targets);
    // The widget is fixed to the chart size so the scroll area scrolls over it instead of
    // shrinking it to fit.
    resize(m_size);
    setFixedSize(m_size);
    update();
}

QString TChartView::hintAt(QPoint point) const {
    const ChartHitTarget *target = HitTargetAt(m_targets, point);
    return target ? ChartHintText(*target) : QString();
}

// The drawer is called with a rect in widget coordinates, which equal chart pixels, and its image
// is placed at that rect's top-left corner.
void TChartView::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Only what the scroll box shows is drawn.
    const QRect area = event->rect() & rect();
    if (m_draw && !area.isEmpty())
        painter.drawImage(area.topLeft(), m_draw(area));
}

void TChartView::mouseMoveEvent(QMouseEvent *event) {
    // The position is kept so the timer can refresh the hint at the last pointer place between
    // move events.
    m_pointer = event->position().toPoint();
    if (!m_hintTimer->isActive())
        m_hintTimer->start();
    refreshHint();
    QWidget::mouseMoveEvent(event);
}

void TChartView::refreshHint() {
    // underMouse alone may be stale, so the global cursor position is also checked before the
    // timer is stopped.
    if (!underMouse() && !rect().contains(mapFromGlobal(QCursor::pos()))) {
        m_hintTimer->stop();
        return;
    }
    const QString hint = hintAt(m_pointer);
    // The tooltip is only touched when the text changes, so it does not flicker or reposition on
    // every 100 ms tick.
    if (hint == m_hint)
        return;
    m_hint = hint;
    // An empty hint means no symbol lies under the pointer; otherwise the tip is shown 12 pixels
    // right and down from the pointer.
    if (hint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(mapToGlobal(m_pointer + QPoint(12, 12)), hintForDisplay(hint), this);
}

// Clearing m_hint ensures the next hint is shown again even if it has the same text as the last
// one.
void TChartView::leaveEvent(QEvent *event) {
    m_hintTimer->stop();
    m_hint.clear();
    QToolTip::hideText();
    QWidget::leaveEvent(event);
}

void TChartView::mousePressEvent(QMouseEvent *event) {
    m_pressed = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void TChartView::mouseDoubleClickEvent(QMouseEvent *event) {
    // The jump goes to the symbol under the click.
    m_pressed = event->position().toPoint();
    // Only a double click on a hit target emits; the page forwards the event to m_jump.
    if (const ChartHitTarget *target = HitTargetAt(m_targets, m_pressed))
        emit eventChosen(target->Event);
    QWidget::mouseDoubleClickEvent(event);
}

void TChartView::wheelEvent(QWheelEvent *event) {
    if (!m_area) {
        QWidget::wheelEvent(event);
        return;
    }
    // One line per configured wheel line; up goes towards later dates.
    QScrollBar *bar = m_area->horizontalScrollBar();
    // One notch is 120 units of angle delta, so 240 gives 2 notches; with 3 wheel lines and a step
    // of 20, the bar moves by 2×3×20 = 120 pixels.
    const int notches = event->angleDelta().y() / 120;
    // A positive delta (wheel up) raises the bar's value, which moves the view right towards later
    // dates.
    bar->setValue(bar->value() + notches * QApplication::wheelScrollLines() * bar->singleStep());
    event->accept();
}

// ---------------------------------------------------------------------------
// Page

TStatsPage::TStatsPage(TTankform &form, QWidget *parent) : QWidget(parent), m_form(form) {
    // Every slot is ticked until loadState brings the document's checklist.
    m_checklist.fill(true);
    // The default jump asks the tank window to show the event; setEventJump can replace it.
    m_jump = [this](const TEventItem *event) { m_form.showEvent(event); };
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new PanelSplitter(this);
    m_splitter->setObjectName(QStringLiteral("statsSplitter"));
    layout->addWidget(m_splitter);

    auto *panel = new QWidget(m_splitter);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(new QLabel(tr("Messwerte anzeigen"), panel));
    // The list is rebuilt by FillStatsChecklist; each item carries its slot in SlotRole.
    m_list = new QListWidget(panel);
    m_list->setIconSize(QSize(20, 12));
    m_list->setToolTip(tr("Liste der gefunden Messwerte. Es müssen im gewählten Zeitbereich mind. "
                          "2 Messwerte erfasst worden sein um eine Kurve anzeigen zu können."));
    panelLayout->addWidget(m_list, 1);
    auto *dates = new QFormLayout;
    m_start = new QDateEdit(panel);
    m_end = new QDateEdit(panel);
    // Both pickers share the calendar popup, the locale's short date format and the same lower
    // bound.
    for (QDateEdit *edit : {m_start, m_end}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(ShortDateFormat(QLocale()));
        edit->setMinimumDate(QDate(1900, 1, 1));
    }
    dates->addRow(tr("Startdatum:"), m_start);
    dates->addRow(tr("Enddatum:"), m_end);
    panelLayout->addLayout(dates);
    panelLayout->addWidget(new QLabel(tr("Zoom 1-100"), panel));
    // Moving the slider alone does not redraw; its value is taken into m_zoomPos only by "Update".
    m_zoom = new QSlider(Qt::Horizontal, panel);
    m_zoom->setRange(1, 100);
    m_zoom->setValue(DefaultZoom);
    panelLayout->addWidget(m_zoom);
    m_showEvents = new QCheckBox(tr("Ereignisse einblenden"), panel);
    m_labelCurves = new QCheckBox(tr("Kurven beschriften"), panel);
    panelLayout->addWidget(m_showEvents);
    panelLayout->addWidget(m_labelCurves);
    auto *buttons = new QHBoxLayout;
    m_update = new QPushButton(tr("Update"), panel);
    m_reset = new QPushButton(tr("Reset"), panel);
    m_print = new QPushButton(tr("Drucken"), panel);
    buttons->addWidget(m_update);
    buttons->addWidget(m_reset);
    panelLayout->addLayout(buttons);
    panelLayout->addWidget(m_print);

    auto *chartSide = new QWidget(m_splitter);
    auto *chartLayout = new QHBoxLayout(chartSide);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(0);
    // The axis label sits outside the scroll area, so the value axes stay in place while the chart
    // scrolls sideways.
    m_axis = new QLabel(chartSide);
    m_axis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_axis->setStyleSheet(QStringLiteral("background: white;"));
    chartLayout->addWidget(m_axis);
    // Only horizontal scrolling is offered; the chart is laid out to the box height taken from the
    // scroll area's size.
    m_scroll = new QScrollArea(chartSide);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    // The chart view receives the scroll area so its wheel handler can move the horizontal bar.
    m_chart = new TChartView;
    m_chart->setScrollArea(m_scroll);
    m_scroll->setWidget(m_chart);
    // Resizes of the scroll area are watched in eventFilter, because the chart layout depends on
    // the box size.
    m_scroll->installEventFilter(this);
    chartLayout->addWidget(m_scroll, 1);
    // Extra width goes to the chart side (index 1), not the control panel.
    m_splitter->setStretchFactor(1, 1);

    // The lambda checks m_jump at each call, so a cleared jump makes double clicks do nothing.
    connect(m_chart, &TChartView::eventChosen, this, [this](const TEventItem *event) {
        if (m_jump)
            m_jump(event);
    });
    // editingFinished is not emitted by setDate, so this handler runs only for user edits and
    // needs no m_filling check.
    connect(m_start, &QDateEdit::editingFinished, this, [this] {
        stateChanged();
        FillStatsChecklist();
        UpdateStatsExecute();
    });
    // dateChanged also fires for programmatic setDate, hence the m_filling guard used by loadState
    // and activate.
    connect(m_end, &QDateEdit::dateChanged, this, [this] {
        if (m_filling)
            return;
        stateChanged();
        FillStatsChecklist();
        UpdateStatsExecute();
    });
    // itemChanged also fires while FillStatsChecklist sets check states; rowTicked ignores those
    // through m_filling.
    connect(m_list, &QListWidget::itemChanged, this, &TStatsPage::rowTicked);
    connect(m_list, &QListWidget::itemClicked, this, &TStatsPage::rowClicked);
    for (QCheckBox *box : {m_showEvents, m_labelCurves})
        connect(box, &QCheckBox::toggled, this, [this] {
            if (m_filling)
                return;
            stateChanged();
            UpdateStatsExecute();
        });
    // The zoom is applied here; storeState saves m_zoomPos, so an unapplied slider move is never
    // stored.
    connect(m_update, &QPushButton::clicked, this, [this] {
        m_zoomPos = m_zoom->value();
        stateChanged();
        UpdateStatsExecute();
    });
    // Reset sets the slider and then goes through the Update path, so the zoom is applied and the
    // change is reported the same way.
    connect(m_reset, &QPushButton::clicked, this, [this] {
        m_zoom->setValue(DefaultZoom);
        m_update->click();
    });
    connect(m_print, &QPushButton::clicked, this, &TStatsPage::printPreview);
    // The part is passed as an int and cast back in documentChanged.
    connect(form.notifier(), &TDocumentNotifier::changed, this,
            [this](DocumentPart part) { documentChanged(static_cast<int>(part)); });
}

void TStatsPage::loadState(const TViewState &view) {
    // Setting the widgets below would fire their handlers; m_filling suppresses the redraws and
    // the change reports.
    m_filling = true;
    m_start->setDate(dateOf(view.StatsStartdate));
    m_end->setDate(dateOf(view.StatsEnddate));
    // A stored zoom outside 1–100 is clamped, e.g. 0 becomes 1 and 250 becomes 100, matching the
    // slider's range.
    m_zoomPos = std::clamp<int>(view.StatsZoomPos, 1, 100);
    m_zoom->setValue(m_zoomPos);
    m_showEvents->setChecked(view.StatsShowEvents);
    m_labelCurves->setChecked(view.StatsShowMNumbers);
    m_checklist = view.StatsChecklist;
    m_filling = false;
    // The rows are not rebuilt here; m_stale makes the next visible resize refill them before
    // drawing.
    m_stale = true;
}

void TStatsPage::storeState(TViewState &view) const {
    view.StatsStartdate = toDayNumber(m_start->date());
    view.StatsEnddate = toDayNumber(m_end->date());
    // m_zoomPos is stored rather than the slider value, so only an applied zoom is kept.
    view.StatsZoomPos = m_zoomPos;
    view.StatsShowEvents = m_showEvents->isChecked();
    view.StatsShowMNumbers = m_labelCurves->isChecked();
    view.StatsChecklist = m_checklist;
}

void TStatsPage::activate() {
    // The end date moves to today without firing the dateChanged handler, so the list is filled
    // and drawn once below, and no change is reported.
    m_filling = true;
    m_end->setDate(dateOf(todayDayNumber()));
    m_filling = false;
    FillStatsChecklist();
    UpdateStatsExecute();
}

void TStatsPage::stateChanged() {
    // Only user changes are reported to the form; changes made while filling are not.
    if (!m_filling)
        m_form.statisticsChanged();
}

StatsPeriod TStatsPage::period() const {
    return StatsPeriodOf(m_form.tank(), toDayNumber(m_start->date()), toDayNumber(m_end->date()),
                         currentDayNumber());
}

void TStatsPage::FillStatsChecklist() {
    m_filling = true;
    // The slot of the current row is remembered so the same slot can be selected again after the
    // rebuild; -1 when nothing is selected.
    const int selectedSlot =
        m_list->currentItem() ? m_list->currentItem()->data(SlotRole).toInt() : -1;
    TTank &tank = m_form.tank();
    // The rows read the ticks the page keeps (the document's until stored).
    const std::array<bool, MeasurementSlotCount> stored = tank.StatsSettings.ChecklistData;
    // StatsChecklist reads the ticks from the tank, so the page's ticks are swapped in for the
    // call and the document's own ticks are put back afterwards.
    tank.StatsSettings.ChecklistData = m_checklist;
    m_rows = StatsChecklist(tank, period());
    tank.StatsSettings.ChecklistData = stored;
    m_list->clear();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const StatsRow &row = m_rows[i];
        auto *item = new QListWidgetItem(swatch(row.Color), row.Caption, m_list);
        item->setData(SlotRole, row.Slot);
        // Rows that are not Enabled stay checkable in their flags but are disabled, so the user
        // cannot tick them; highlightedSlot ignores them.
        Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
        if (row.Enabled)
            flags |= Qt::ItemIsEnabled;
        item->setFlags(flags);
        // The tick comes from m_checklist by row position, not by slot.
        item->setCheckState(m_checklist[i] ? Qt::Checked : Qt::Unchecked);
        // A selected slot that no longer has a row leaves the list without a current item.
        if (row.Slot == selectedSlot)
            m_list->setCurrentItem(item);
    }
    m_filling = false;
}

int TStatsPage::highlightedSlot() const {
    const QListWidgetItem *item = m_list->currentItem();
    // A row counts only when it is current, ticked and enabled; otherwise 0 is returned, which
    // means no highlight.
    if (item && item->checkState() == Qt::Checked && (item->flags() & Qt::ItemIsEnabled))
        return item->data(SlotRole).toInt();
    return 0;
}

void TStatsPage::rowTicked(QListWidgetItem *item) {
    if (m_filling)
        return;
    // The tick is kept by row position in both m_checklist and m_rows; the bounds checks skip
    // positions outside either.
    const int row = m_list->row(item);
    if (row >= 0 && row < MeasurementSlotCount)
        m_checklist[static_cast<std::size_t>(row)] = item->checkState() == Qt::Checked;
    if (row >= 0 && static_cast<std::size_t>(row) < m_rows.size())
        m_rows[static_cast<std::size_t>(row)].Checked = item->checkState() == Qt::Checked;
    stateChanged();
    // Ticking highlights the row's slot; unticking redraws with no highlight.
    DrawStatsChart(item->checkState() == Qt::Checked ? item->data(SlotRole).toInt() : 0);
}

void TStatsPage::rowClicked(QListWidgetItem *item) {
    // Clicking an unticked row does not redraw.
    if (item->checkState() == Qt::Checked)
        DrawStatsChart(item->data(SlotRole).toInt());
}

void TStatsPage::UpdateStatsExecute() {
    // Redraws with the current row's slot, or 0 when none qualifies.
    DrawStatsChart(highlightedSlot());
}

ChartOptions TStatsPage::chartOptions(int highlight) const {
    ChartOptions options;
    options.Period = period();
    options.Rows = m_rows;
    options.Zoom = m_zoomPos;
    // The box is the scroll area's size, so a resize changes the layout and eventFilter redraws.
    options.Box = m_scroll->size();
    options.Highlight = highlight;
    options.ShowEvents = m_showEvents->isChecked();
    options.ShowMNumbers = m_labelCurves->isChecked();
    options.Font = font();
    // The axis font is the page font at 6 points.
    options.AxisFont = font();
    options.AxisFont.setPointSize(6);
    return options;
}

void TStatsPage::DrawStatsChart(int highlight) {
    // Clearing m_stale here means only documentChanged and loadState set it again.
    m_stale = false;
    userDialogs().beginBusy();
    // The options and the prepared chart are kept in members because the drawer lambda reads them
    // later, at each paint.
    m_drawnOptions = chartOptions(highlight);
    m_drawn = PrepareStatsChart(m_form.tank(), m_drawnOptions);
    userDialogs().endBusy();
    // A chart that is too large gives an empty size below, so the view shows only white and has no
    // drawer.
    if (m_drawn.TooLarge)
        userDialogs().warn(ChartTooLargeMessage());
    const ChartGeometry &g = m_drawn.Geometry;
    // The drawer captures this, so m_form, m_drawnOptions and m_drawn must stay valid while the
    // view can paint.
    m_chart->setChart(
        m_drawn.TooLarge ? QSize() : QSize(g.Width, g.Height),
        [this](const QRect &part) {
            return DrawStatsChartPart(m_form.tank(), m_drawnOptions, m_drawn, part);
        },
        m_drawn.Targets);
    // With no axis image the strip takes zero width.
    m_axis->setPixmap(m_drawn.Axis.isNull() ? QPixmap() : QPixmap::fromImage(m_drawn.Axis));
    m_axis->setFixedWidth(m_drawn.Axis.isNull() ? 0 : m_drawn.Axis.width());
    // The latest days are in view.
    QScrollBar *bar = m_scroll->horizontalScrollBar();
    bar->setSingleStep(20);
    bar->setValue(bar->maximum());
    // The bar's maximum may change only after the pending resize of the chart view is processed,
    // so the jump to the end is repeated once the event loop runs.
    QTimer::singleShot(0, bar, [bar] { bar->setValue(bar->maximum()); });
}

void TStatsPage::documentChanged(int part) {
    const auto changed = static_cast<DocumentPart>(part);
    // Only changes to events or stock affect the chart; all other parts are ignored.
    if (changed != DocumentPart::Events && changed != DocumentPart::Stock)
        return;
    // A hidden page only marks itself stale; the next visible resize or activate refills it.
    m_stale = true;
    if (isVisible()) {
        FillStatsChecklist();
        UpdateStatsExecute();
    }
}

bool TStatsPage::eventFilter(QObject *watched, QEvent *event) {
    // Redraws are skipped while the tank is loading, since loadState and activate prepare the page
    // afterwards.
    if (watched == m_scroll && event->type() == QEvent::Resize && isVisible() &&
        !m_form.tank().Loading) {
        // A refill is needed only when the document or the loaded state changed since the last
        // draw.
        if (m_stale)
            FillStatsChecklist();
        UpdateStatsExecute();
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Printing

void TStatsPage::printChart(QPrinter &printer, bool preview) {
    const TSettings &settings = AppSettings();
    TTank &tank = m_form.tank();
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    // Margins in the length unit of the settings.
    const qreal toInches = settings.LengthUnit != 0 ? 1.0 : 1 / 2.54;
    const qreal dpiX = printer.logicalDpiX();
    const qreal dpiY = printer.logicalDpiY();
    // In preview the margins are halved.
    const qreal half = preview ? 0.5 : 1.0;
    const int left = qRound(settings.spmarginleft * toInches * dpiX * half);
    const int right = qRound(settings.spmarginright * toInches * dpiX * half);
    const int top = qRound(settings.spmargintop * toInches * dpiY * half);
    const int bottom = qRound(settings.spmarginbottom * toInches * dpiY * half);
    const QRect page(0, 0, painter.device()->width(), painter.device()->height());
    // The bottom loses one more centimetre, since dpiY/2.54 is the device pixels per centimetre.
    const QRect device = page.adjusted(left, top, -right, -bottom - qRound(dpiY / 2.54));

    // The chart is laid out in pixels of a screen (96 per inch) and scaled
    // to the paper, so that its lines and gaps keep their size.
    const qreal scale = dpiX / 96.0;
    painter.scale(scale, scale);
    // The device rect is mapped back into 96-dpi units; e.g. at 1200 dpi the scale is 12.5, so 945
    // pixels become 76.
    const QRect area(qRound(device.left() / scale), qRound(device.top() / scale),
                     qRound(device.width() / scale), qRound(device.height() / scale));
    QFont font(QStringLiteral("Arial"));
    // At 96 pixels per inch, 10 points are 10×96/72 ≈ 13 pixels; the preview font is 5 points,
    // about 7 pixels.
    font.setPixelSize(qRound((preview ? 5 : 10) * 96.0 / 72.0));
    painter.setFont(font);
    const QString heading = tr("Korvane Statistikgrafik für Aquarium \"%1\". Ausdruck vom %2")
                                .arg(tank.Name, DateText(dateOf(todayDayNumber())));
    // The heading is given two lines of the font's height; the chart starts below it.
    const int headingHeight = QFontMetrics(font).height() * 2;
    painter.drawText(QRect(area.left(), area.top(), area.width(), headingHeight),
                     Qt::AlignLeft | Qt::AlignTop, heading);

    // The screen options are the base; the font, box and zoom are then set for the page.
    ChartOptions options = chartOptions(highlightedSlot());
    options.Font = font;
    options.AxisFont = font;
    options.DevicePixelCurves = false;
    options.DateSample = QStringLiteral("31.12.2003XXXX");
    options.Box = QSize(area.width(), area.height() - headingHeight + 20);
    StatsChart chart = LayoutStatsChart(tank, options);
    // With no days in the period only the heading is printed.
    if (chart.Geometry.Days <= 0)
        return;
    // The whole period on the page.
    const int axisWidth = AxisStripWidth(chart, options);
    // The first layout only measures the axis width; the plot gets the rest less 50 units, and at
    // least 1.
    const int plotWidth = std::max(1, area.width() - axisWidth - 50);
    // Zoom 1 with the plot width as box is meant to fit the whole period; the chart is laid out
    // again with these settings.
    options.Zoom = 1;
    options.Box.setWidth(plotWidth);
    chart = LayoutStatsChart(tank, options);
    // A chart wider than the plot plus 50 units is squeezed horizontally; e.g. a width of 1000
    // with plotWidth 800 gives 850/1000 = 0.85.
    const qreal squeeze =
        chart.Geometry.Width > plotWidth + 50 ? qreal(plotWidth + 50) / chart.Geometry.Width : 1;
    // The axis strip is painted at the left of the area below the heading, then the origin moves
    // right by its width for the chart.
    painter.translate(area.left(), area.top() + headingHeight);
    PaintAxisStrip(painter, options, chart);
    painter.translate(axisWidth, 0);
    // Only the x direction is squeezed, so the heights and the value axes still match.
    painter.scale(squeeze, 1);
    PaintChartArea(painter, tank, options, chart);
}

void TStatsPage::printPreview() {
    QPrinter printer(QPrinter::HighResolution);
    // Landscape suits the wide time axis; HighResolution gives the printer's full resolution for
    // the dpi-based scaling in printChart.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QStringLiteral("Korvane 4 Stats Print"));
    printer.setCopyCount(1);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Statistik drucken - Vorschau"));
    // The preview asks for the pages whenever it needs them, so the chart is drawn again from the
    // current page state each time.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *target) { printChart(*target); });
    dialog.exec();
}

} // namespace korvane::ui
