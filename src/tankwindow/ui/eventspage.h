#pragma once

#include "tankwindow/eventrules.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QTreeView;
class QToolButton;

namespace korvane {
class TEventItem;
}

namespace korvane::ui {

class PanelSplitter;
class TPictureStrip;
class TemplateView;
class TTankform;

// The rows of the event list: the events themselves in list order, with the
// columns "Datum", "Zeit" and "Name". Texts are made when a row is drawn, so
// a list of thousands of events fills at once.
class EventListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The event of a row (const TEventItem *, stored as a pointer value).
    static constexpr int EventRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setEvents(std::vector<const TEventItem *> events);
    const TEventItem *event(int row) const;
    int rowOf(const TEventItem *event) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<const TEventItem *> m_events;
};

// The page "Ereignisse / Messwerte": the event list with its filters (left)
// and the view of the selected event (right). Every row and the selection
// remember the event object itself, so that sorting and filtering never make
// a command act on another event.
class TEventsPage : public QWidget {
    Q_OBJECT
public:
    explicit TEventsPage(TTankform &form, QWidget *parent = nullptr);

    // Refills the list from the document (with the filter in effect) and
    // selects the remembered event, or the first row when it is gone.
    void FillEventList();
    // Shows the events of a filter; without a match the full list comes
    // back and the user is told. A filter that cannot run does nothing.
    void applyFilter(const EventFilter &filter);
    void removeFilter();
    bool isFiltered() const { return m_filter.has_value(); }

    // Selects an event (clearing a filter that hides it) and shows it.
    void selectEvent(const TEventItem *event);
    const TEventItem *selectedEvent() const { return m_selected; }
    // The same for a document just put into the window: the event is
    // remembered and the list and the view are emptied; FillEventList,
    // called when the page is shown, fills them. A page that is not on show
    // then costs nothing.
    void selectEventWhenShown(const TEventItem *event);

    // The commands of the page.
    void newEvent();
    void editEvent();
    void deleteEvent();
    void kindFilter();
    void textFilter();

    PanelSplitter *splitter() const { return m_splitter; }
    QTreeView *list() const { return m_list; }
    EventListModel *model() const { return m_model; }
    TemplateView *view() const { return m_view; }
    TPictureStrip *strip() const { return m_strip; }
    QPushButton *newButton() const { return m_new; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *printButton() const { return m_print; }
    // "&Ereignisse Drucken" and "&Messwerte drucken" of the print button.
    QAction *printEventsAction() const { return m_printEvents; }
    QAction *printMeasurementsAction() const { return m_printMeasurements; }
    QMenu *contextMenu() const { return m_contextMenu; }

    // Column widths as they go into the document, and back.
    std::array<int, 3> columnWidths() const;
    void setColumnWidths(const std::array<int, 3> &widths);

signals:
    // The user changed a column width.
    void columnsResized();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createListPanel(QWidget *parent);
    void rowChanged();
    void showSelected();
    void updateCommands();
    // The selected event when it is still in the document.
    TEventItem *checkedSelection() const;

    TTankform &m_form;
    PanelSplitter *m_splitter = nullptr;
    QTreeView *m_list = nullptr;
    EventListModel *m_model = nullptr;
    TemplateView *m_view = nullptr;
    TPictureStrip *m_strip = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_merge = nullptr;
    QPushButton *m_import = nullptr;
    QAction *m_printEvents = nullptr;
    QAction *m_printMeasurements = nullptr;
    QMenu *m_contextMenu = nullptr;
    std::optional<EventFilter> m_filter;
    const TEventItem *m_selected = nullptr;
    bool m_filling = false;
};

} // namespace korvane::ui
