#pragma once

#include "operations/documentoperations.h"
#include "tankwindow/statschart.h"

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSlider;
class QTimer;

namespace korvane {
class TEventItem;
}

namespace korvane::ui {

class PanelSplitter;
class TTankform;

// The drawn chart inside its scroll box. The pointer over an event symbol
// shows the symbol's hint (refreshed every 100 ms while the pointer is over
// the chart); a double click on a symbol asks to jump to its event; the
// wheel scrolls the chart sideways.
class TChartView : public QWidget {
    Q_OBJECT
public:
    explicit TChartView(QWidget *parent = nullptr);

    // Draws a part of the chart (in chart pixels) into an image of its size.
    using PartDrawer = std::function<QImage(const QRect &part)>;
    // The chart of the size is drawn part by part as it shows; an empty size
    // shows none.
    void setChart(QSize size, PartDrawer draw, std::vector<ChartHitTarget> targets);
    bool hasChart() const { return static_cast<bool>(m_draw); }
    const std::vector<ChartHitTarget> &targets() const { return m_targets; }
    // The hint for a point of the chart: the text of the symbol under it
    // (with how to jump there), empty elsewhere.
    QString hintAt(QPoint point) const;
    // The hint shown at the last refresh.
    QString currentHint() const { return m_hint; }
    // The scroll area whose bar the wheel moves.
    void setScrollArea(QScrollArea *area) { m_area = area; }

    QSize sizeHint() const override { return m_size; }

signals:
    void eventChosen(const korvane::TEventItem *event);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void refreshHint();

    QSize m_size{0, 0};
    PartDrawer m_draw;
    std::vector<ChartHitTarget> m_targets;
    QScrollArea *m_area = nullptr;
    QTimer *m_hintTimer = nullptr;
    QPoint m_pointer;
    QPoint m_pressed;
    QString m_hint;
};

// The page "Statistik": the list of measurement kinds with their colours,
// the period, the zoom, the two check boxes and the chart with its value
// axes; printing of the chart.
class TStatsPage : public QWidget {
    Q_OBJECT
public:
    explicit TStatsPage(TTankform &form, QWidget *parent = nullptr);

    // Takes the statistics state of a freshly loaded document.
    void loadState(const TViewState &view);
    // Puts the page's state into a view state.
    void storeState(TViewState &view) const;
    // The page became active: the period ends today, the list and the chart
    // are refreshed.
    void activate();

    // Fills the list of measurement kinds for the period of the pickers.
    void FillStatsChecklist();
    // Redraws highlighting the selected row's slot (slot 0 without one).
    void UpdateStatsExecute();
    // Redraws highlighting a slot.
    void DrawStatsChart(int highlight);

    // The slot of the row that is selected and ticked, else slot 0.
    int highlightedSlot() const;

    // Draws the page to print on a printer (or a PDF writer's printer):
    // heading, value axes and the whole period fitted to the page inside
    // the margins of the program settings.
    void printChart(QPrinter &printer, bool preview = false);
    // "Drucken": the print preview, from which the chart is printed.
    void printPreview();

    PanelSplitter *splitter() const { return m_splitter; }
    QListWidget *kindList() const { return m_list; }
    QDateEdit *startEdit() const { return m_start; }
    QDateEdit *endEdit() const { return m_end; }
    QSlider *zoomSlider() const { return m_zoom; }
    QCheckBox *showEventsBox() const { return m_showEvents; }
    QCheckBox *labelCurvesBox() const { return m_labelCurves; }
    QPushButton *printButton() const { return m_print; }
    TChartView *chartView() const { return m_chart; }
    QLabel *axisView() const { return m_axis; }
    QScrollArea *scrollArea() const { return m_scroll; }
    // The chart as last drawn.
    const StatsChart &chart() const { return m_drawn; }

    // Chooses what a double click on a symbol does (the tank window's jump
    // to the event by default).
    void setEventJump(std::function<void(const TEventItem *)> jump) { m_jump = std::move(jump); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StatsPeriod period() const;
    ChartOptions chartOptions(int highlight) const;
    void stateChanged();
    void rowTicked(QListWidgetItem *item);
    void rowClicked(QListWidgetItem *item);
    void documentChanged(int part);

    TTankform &m_form;
    PanelSplitter *m_splitter = nullptr;
    QListWidget *m_list = nullptr;
    QDateEdit *m_start = nullptr;
    QDateEdit *m_end = nullptr;
    QSlider *m_zoom = nullptr;
    QCheckBox *m_showEvents = nullptr;
    QCheckBox *m_labelCurves = nullptr;
    QPushButton *m_update = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_print = nullptr;
    QScrollArea *m_scroll = nullptr;
    TChartView *m_chart = nullptr;
    QLabel *m_axis = nullptr;

    std::vector<StatsRow> m_rows;
    StatsChart m_drawn;
    ChartOptions m_drawnOptions;
    int m_zoomPos = 10; // as stored; the slider applies on "Update"
    std::array<bool, MeasurementSlotCount> m_checklist{};
    bool m_filling = false;
    bool m_stale = true;
    std::function<void(const TEventItem *)> m_jump;
};

} // namespace korvane::ui
