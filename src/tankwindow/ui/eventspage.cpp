/*
 * Shows the tank's events as a three-column list (date, time, name) beside a rendered view of the
 * selected event with a strip of its pictures, and offers commands to create, edit, delete and
 * filter events. EventListModel holds plain pointers to the events in display order; TEventsPage
 * refills it through FillEventList whenever the document notifier reports a change to events or
 * stock. The page remembers the selected event as a pointer, m_selected, and checks it against the
 * tank's event data before using it. New, edited and deleted events are handed to the form as
 * operations after m_selected is set, so the next FillEventList selects that event, or the first
 * row when m_selected is null. The m_filling flag mutes selection and column-resize signals while
 * the page changes the list itself.
 */
#include "tankwindow/ui/eventspage.h"
#include "tankwindow/ui/controllerdialogs.h"

#include "app/ui/editdialog.h"
#include "app/ui/icons.h"
#include "common/daynumber.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"
#include "operations/eventoperations.h"
#include "tankwindow/taghandler.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/eventdialog.h"
#include "tankwindow/ui/eventfilterdialog.h"
#include "tankwindow/ui/panelsplitter.h"
#include "tankwindow/ui/picturestrip.h"
#include "tankwindow/ui/tankform.h"
#include "tankwindow/ui/templateview.h"
#include "tankwindow/ui/zoomform.h"
#include "tankwindow/viewhandlers.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace korvane::ui {

// ---------------------------------------------------------------------------
// EventListModel

void EventListModel::setEvents(std::vector<const TEventItem *> events) {
    // A full reset, so views drop their current index and selection; FillEventList sets the
    // current row again afterwards.
    beginResetModel();
    m_events = std::move(events);
    endResetModel();
}

const TEventItem *EventListModel::event(int row) const {
    // Rows out of range, including -1 from an invalid index, yield null instead of failing.
    if (row < 0 || row >= rowCount())
        return nullptr;
    return m_events[std::size_t(row)];
}

// Searches by pointer identity; returns -1 when the event is not listed, for instance because it
// is filtered out or gone.
int EventListModel::rowOf(const TEventItem *event) const {
    for (std::size_t row = 0; row < m_events.size(); ++row)
        if (m_events[row] == event)
            return int(row);
    return -1;
}

int EventListModel::rowCount(const QModelIndex &parent) const {
    // The list is flat: only the invisible root has children.
    return parent.isValid() ? 0 : int(m_events.size());
}

int EventListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant EventListModel::data(const QModelIndex &index, int role) const {
    const TEventItem *event = this->event(index.row());
    if (!event)
        return {};
    // EventRole carries the event's address as an integer, so the pointer can be read back from
    // any index.
    if (role == EventRole)
        return QVariant::fromValue(reinterpret_cast<quintptr>(event));
    // Tooltips show the same text as the cell.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const QLocale locale;
    switch (index.column()) {
    case 0:
        return viewtext::date(event->Date, locale);
    case 1:
        // timeOf turns the stored time value into a QTime, shown in the locale's short time
        // format.
        return timeOf(event->Time).toString(locale.timeFormat(QLocale::ShortFormat));
    default:
        return event->Name;
    }
}

QVariant EventListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        // Header texts are translated in the TEventsPage context.
        return TEventsPage::tr("Datum");
    case 1:
        return TEventsPage::tr("Zeit");
    default:
        return TEventsPage::tr("Name");
    }
}

// ---------------------------------------------------------------------------
// TEventsPage

TEventsPage::TEventsPage(TTankform &form, QWidget *parent) : QWidget(parent), m_form(form) {
    auto *layout = new QHBoxLayout(this);
    m_splitter = new PanelSplitter(this);
    m_splitter->setObjectName(QStringLiteral("eventSplitter"));
    layout->addWidget(m_splitter);
    m_splitter->addWidget(createListPanel(m_splitter));
    // The view with the strip of the event's pictures under it; the zoom
    // window covers both.
    auto *viewPanel = new QWidget(m_splitter);
    auto *viewLayout = new QVBoxLayout(viewPanel);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    viewLayout->setSpacing(0);
    m_view = new TemplateView(viewPanel);
    m_view->setObjectName(QStringLiteral("eventView"));
    m_strip = new TPictureStrip(viewPanel);
    m_strip->setZoomArea(viewPanel);
    viewLayout->addWidget(m_view, 1);
    viewLayout->addWidget(m_strip);
    m_splitter->addWidget(viewPanel);
    m_splitter->setStretchFactor(1, 1);
    // A click on the view closes any open zoom window.
    connect(m_view, &TemplateView::clicked, this, [] {
        if (auto *zoom = TZoomForm::instance())
            zoom->hide();
    });

    // Stock changes book their user events into the diary, so both parts
    // refresh the list.
    connect(form.notifier(), &TDocumentNotifier::changed, this, [this](DocumentPart part) {
        if (part == DocumentPart::Events || part == DocumentPart::Stock)
            FillEventList();
    });
    // Brings the command buttons in line with the current selection before the list is first
    // filled.
    updateCommands();
}

QWidget *TEventsPage::createListPanel(QWidget *parent) {
    auto *panel = new QWidget(parent);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 4, 0);

    auto *filters = new QHBoxLayout;
    // filterButton creates a tool button with its text beside the icon, adds it to the filter row
    // and returns it for connecting.
    const auto filterButton = [panel, filters](const QString &icon, const QString &text,
                                               const QString &hint, const char *name) {
        auto *button = new QToolButton(panel);
        button->setObjectName(QLatin1String(name));
        button->setIcon(programIcon(icon));
        button->setText(text);
        button->setToolTip(hint);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        filters->addWidget(button);
        return button;
    };
    auto *kindButton = filterButton(QStringLiteral("view-filter"), tr("Ereignisfilter"),
                                    tr("Filtert die Liste nach Einträgen mit bestimmten "
                                       "Ereignissen"),
                                    "kindFilterButton");
    auto *textButton = filterButton(QStringLiteral("edit-find"), tr("Textfilter"),
                                    tr("Filtert die Liste nach Einträgen mit bestimmtem Text"),
                                    "textFilterButton");
    auto *clearButton =
        filterButton(QStringLiteral("edit-clear"), tr("Filter entfernen"),
                     tr("Löscht den Filter und zeigt alle Einträge an"), "removeFilterButton");
    filters->addStretch(1);
    layout->addLayout(filters);
    connect(kindButton, &QToolButton::clicked, this, &TEventsPage::kindFilter);
    connect(textButton, &QToolButton::clicked, this, &TEventsPage::textFilter);
    connect(clearButton, &QToolButton::clicked, this, &TEventsPage::removeFilter);

    m_model = new EventListModel(this);
    m_list = new QTreeView(panel);
    m_list->setObjectName(QStringLiteral("eventList"));
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setItemsExpandable(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionsMovable(false);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The page watches the viewport's mouse presses; see eventFilter.
    m_list->viewport()->installEventFilter(this);
    layout->addWidget(m_list, 1);

    auto *buttons = new QHBoxLayout;
    m_new = new QPushButton(tr("Neu"), panel);
    m_edit = new QPushButton(tr("&Bearbeiten"), panel);
    m_delete = new QPushButton(tr("&Löschen"), panel);
    m_print = new QPushButton(tr("Drucken"), panel);
    m_merge = new QPushButton(tr("&Verbinden"), panel);
    m_import = new QPushButton(tr("Import"), panel);
    // Merging two events is not settled and the controller import has its
    // own part; both buttons stay hidden and no menu offers them.
    m_merge->hide();
    m_import->hide();
    ConnectControllerImport(m_form, m_import);
    // The hidden buttons are added to the layout as well; while hidden, they take no space.
    for (auto *b : {m_new, m_edit, m_delete, m_print, m_merge, m_import})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto *helpButton = new QPushButton(tr("Hilfe"), panel);
    ConnectHelpButton(helpButton, help::Context::EventsPage);
    buttons->addWidget(helpButton);
    layout->addLayout(buttons);

    auto *printMenu = new QMenu(m_print);
    m_printEvents = printMenu->addAction(tr("&Ereignisse Drucken"));
    m_printMeasurements = printMenu->addAction(tr("&Messwerte drucken"));
    m_print->setMenu(printMenu);
    // The print commands are connected by the print module
    // (ConnectTankPrintCommands), which also keeps them enabled while the
    // document has events.

    m_contextMenu = new QMenu(this);
    QAction *contextNew = m_contextMenu->addAction(tr("Neu"));
    QAction *contextEdit = m_contextMenu->addAction(tr("Bearbeiten"));
    QAction *contextDelete = m_contextMenu->addAction(tr("Löschen"));
    m_contextMenu->addSeparator();
    QAction *contextText = m_contextMenu->addAction(tr("Textfilter"));
    QAction *contextKind = m_contextMenu->addAction(tr("Ereignisfilter"));
    QAction *contextClear = m_contextMenu->addAction(tr("Filter entfernen"));
    connect(contextNew, &QAction::triggered, this, &TEventsPage::newEvent);
    connect(contextEdit, &QAction::triggered, this, &TEventsPage::editEvent);
    connect(contextDelete, &QAction::triggered, this, &TEventsPage::deleteEvent);
    connect(contextText, &QAction::triggered, this, &TEventsPage::textFilter);
    connect(contextKind, &QAction::triggered, this, &TEventsPage::kindFilter);
    connect(contextClear, &QAction::triggered, this, &TEventsPage::removeFilter);
    // Each time the context menu opens, its edit and delete entries copy the buttons' state, so
    // they are never offered without a valid selection.
    connect(m_contextMenu, &QMenu::aboutToShow, this, [this, contextEdit, contextDelete] {
        contextEdit->setEnabled(m_edit->isEnabled());
        contextDelete->setEnabled(m_delete->isEnabled());
    });
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        m_contextMenu->popup(m_list->viewport()->mapToGlobal(at));
    });

    installListKeys(m_list, m_new, m_edit, m_delete);
    connect(m_new, &QPushButton::clicked, this, &TEventsPage::newEvent);
    connect(m_edit, &QPushButton::clicked, this, &TEventsPage::editEvent);
    connect(m_delete, &QPushButton::clicked, this, &TEventsPage::deleteEvent);
    // A double-click edits only while the edit button is enabled, that is, while the selected
    // event is still in the tank.
    connect(m_list, &QTreeView::doubleClicked, this, [this] {
        if (m_edit->isEnabled())
            editEvent();
    });
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TEventsPage::rowChanged);
    // The name column stretches with the list; only the user's changes of
    // the date and time columns change the view.
    connect(m_list->header(), &QHeaderView::sectionResized, this, [this](int column) {
        // m_filling suppresses this for the widths the page sets itself in setColumnWidths, so
        // only the user's drags are reported.
        if (!m_filling && column < 2)
            emit columnsResized();
    });
    return panel;
}

bool TEventsPage::eventFilter(QObject *watched, QEvent *event) {
    // A click into the list where no row is selected opens the context menu.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Only a left click on empty space with nothing selected counts; returning true consumes
        // the press, so the view never handles it.
        if (mouse->button() == Qt::LeftButton &&
            !m_list->indexAt(mouse->position().toPoint()).isValid() &&
            !m_list->selectionModel()->hasSelection()) {
            m_contextMenu->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::array<int, 3> TEventsPage::columnWidths() const {
    return {m_list->columnWidth(0), m_list->columnWidth(1), m_list->columnWidth(2)};
}

void TEventsPage::setColumnWidths(const std::array<int, 3> &widths) {
    // Date and time are never narrower than their texts (a stored width
    // may come from another font or locale).
    const QFontMetrics metrics(m_list->font());
    // The padding is the focus frame margin on both sides plus 12 pixels.
    const int padding = 2 * m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    const QLocale locale;
    // A fixed sample date and time, with two digits in day, month, hour and minute, supplies the
    // texts whose widths are measured.
    const double sample = toDayNumber(QDate(2000, 12, 28), QTime(23, 58));
    const std::array<int, 3> least = {
        metrics.horizontalAdvance(viewtext::date(sample, locale)) + padding,
        metrics.horizontalAdvance(
            timeOf(sample).toString(locale.timeFormat(QLocale::ShortFormat))) +
            padding,
        0};
    // Set while resizing, so that sectionResized does not report these widths as the user's.
    m_filling = true;
    for (int c = 0; c < 3; ++c)
        m_list->setColumnWidth(c, std::max(widths[std::size_t(c)], least[std::size_t(c)]));
    m_filling = false;
}

void TEventsPage::FillEventList() {
    const TTank &tank = m_form.tank();
    std::vector<const TEventItem *> rows =
        m_filter ? EventListOrder(FilterEvents(tank, *m_filter)) : EventListOrder(tank);
    m_filling = true;
    // The widths are read before the model reset and set again afterwards, raised to their
    // minimums where needed.
    const std::array<int, 3> widths = columnWidths();
    m_model->setEvents(std::move(rows));
    setColumnWidths(widths);
    // Keeps the previous selection if it is still listed, otherwise falls back to the first row;
    // with an empty list the row stays -1 and nothing becomes current.
    int row = m_model->rowOf(m_selected);
    if (row < 0 && m_model->rowCount() > 0)
        row = 0;
    if (row >= 0)
        m_list->setCurrentIndex(m_model->index(row, 0));
    m_filling = false;
    // m_selected becomes the event of that row, or null for an empty list, which drops a pointer
    // that is no longer listed.
    m_selected = m_model->event(row);
    showSelected();
    updateCommands();
}

void TEventsPage::rowChanged() {
    if (m_filling)
        return;
    // event() returns null when there is no valid current index.
    m_selected = m_model->event(m_list->currentIndex().row());
    showSelected();
    updateCommands();
}

void TEventsPage::showSelected() {
    // Any open zoom window belongs to the previous selection and is closed.
    if (auto *zoom = TZoomForm::instance())
        zoom->hide();
    m_strip->clearPictures();
    // Uses checkedSelection rather than m_selected, so a pointer to an event that is no longer in
    // the tank leads to an empty view.
    const TEventItem *event = checkedSelection();
    if (!event) {
        m_view->clear();
        return;
    }
    m_view->render(QString::fromLatin1(EventTemplateFile),
                   TEventTagHandler(m_form.tank(), *event, TViewContext()));
    m_strip->setPictures(event->Imagelist);
}

void TEventsPage::updateCommands() {
    const bool selected = checkedSelection() != nullptr;
    m_edit->setEnabled(selected);
    m_delete->setEnabled(selected);
    // Merging needs at least two events in the tank, counted without the filter.
    m_merge->setEnabled(selected && m_form.tank().Eventdata.Count() >= 2);
}

TEventItem *TEventsPage::checkedSelection() const {
    if (!m_selected)
        return nullptr;
    TTank &tank = m_form.tank();
    // m_selected is only compared as an address here; the result is the tank's own item, returned
    // only when IndexOf finds it.
    const int index = tank.Eventdata.IndexOf(m_selected);
    return index >= 0 ? &tank.Eventdata.Items(index) : nullptr;
}

void TEventsPage::selectEvent(const TEventItem *event) {
    m_selected = event;
    // A filter that would hide the event is dropped, and so is any filter when the event is null,
    // so that the event can be shown.
    if (m_filter && (!event || !m_filter->Matches(*event)))
        m_filter.reset();
    FillEventList();
}

// Works like selectEvent but empties the list instead of refilling it. The event stays in
// m_selected for the next FillEventList to select, and the view, strip and zoom window are cleared
// in the meantime.
void TEventsPage::selectEventWhenShown(const TEventItem *event) {
    m_selected = event;
    if (m_filter && (!event || !m_filter->Matches(*event)))
        m_filter.reset();
    m_filling = true;
    const std::array<int, 3> widths = columnWidths();
    m_model->setEvents({});
    setColumnWidths(widths);
    m_filling = false;
    if (auto *zoom = TZoomForm::instance())
        zoom->hide();
    m_strip->clearPictures();
    m_view->clear();
    updateCommands();
}

void TEventsPage::applyFilter(const EventFilter &filter) {
    // A filter for which IsEmpty is true is ignored, and the current list and filter stay as they
    // are.
    if (filter.IsEmpty())
        return;
    // A filter that matches nothing is not applied: the previous filter is dropped as well, the
    // full list is shown and the user is told.
    if (FilterEvents(m_form.tank(), filter).empty()) {
        m_filter.reset();
        FillEventList();
        userDialogs().inform(tr("Keine Ereignisse mit diesen Parametern gefunden"));
        return;
    }
    m_filter = filter;
    // The first row of the filtered list is selected.
    m_selected = nullptr;
    FillEventList();
}

void TEventsPage::removeFilter() {
    m_filter.reset();
    FillEventList();
}

void TEventsPage::kindFilter() {
    TEventFilterDialog dialog(m_form.tank(), EventFilter::Kind::Kinds, this);
    // The filter is applied only when the dialog is accepted.
    if (runDialog(dialog) == QDialog::Accepted)
        applyFilter(dialog.filter());
}

void TEventsPage::textFilter() {
    TEventFilterDialog dialog(m_form.tank(), EventFilter::Kind::Text, this);
    if (runDialog(dialog) == QDialog::Accepted)
        applyFilter(dialog.filter());
}

void TEventsPage::newEvent() {
    TTank &tank = m_form.tank();
    // The unique_ptr owns the new event until it is moved into the add operation; if the dialog is
    // cancelled, the event is destroyed with it.
    auto event = std::make_unique<TEventItem>();
    event->Date = todayDayNumber();
    // Date and time are kept apart: the date is today's day number, and the time is the fraction
    // of the current moment within its day.
    event->Time = timeFraction(currentDayNumber());
    TEventDialog dialog(tank, *event, this);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    // The address is taken before ownership moves to the operation, so m_selected can name the
    // event that the refill should select.
    const TEventItem *added = event.get();
    m_selected = added;
    // A filter that would hide the new event is dropped.
    if (m_filter && !m_filter->Matches(*added))
        m_filter.reset();
    m_form.run(new TAddEventOperation(tank, m_form.notifier(), std::move(event), dialog.incomes()));
}

void TEventsPage::editEvent() {
    TTank &tank = m_form.tank();
    TEventItem *event = checkedSelection();
    if (!event)
        return;
    // The dialog works on a copy; the operation puts it into the document.
    TEventItem values;
    CopyEvent(values, *event);
    TEventDialog dialog(tank, values, this);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    // The operation receives both the event in the document and the edited copy, plus the income
    // records the dialog collected.
    m_form.run(new TEditEventOperation(tank, m_form.notifier(), event, values, dialog.incomes()));
}

void TEventsPage::deleteEvent() {
    TTank &tank = m_form.tank();
    TEventItem *event = checkedSelection();
    if (!event)
        return;
    const QString question = tr("Soll dieses Ereignis vom %1 mit allen Daten gelöscht werden?")
                                 .arg(viewtext::date(event->Date, QLocale()));
    // Yes is the default answer; any other answer leaves the event in place.
    if (userDialogs().ask(question, UserDialogs::Buttons::YesNo, UserDialogs::Answer::Yes) !=
        UserDialogs::Answer::Yes)
        return;
    // The first row is selected afterwards.
    m_selected = nullptr;
    m_form.run(new TDeleteEventOperation(tank, m_form.notifier(), event));
}

} // namespace korvane::ui
