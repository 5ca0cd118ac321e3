/*
 * Edits one schedule item in place through six recurrence kinds, each laid out as a sentence of
 * radio button, fields and words. The constructor builds the widgets, fills the day list and then
 * loads the item. storeItem writes the fields back into the referenced item. An event filter
 * checks a kind's radio button as soon as one of that kind's fields gets focus or a click. The day
 * list of kind 5 is rebuilt for the chosen month.
 */
#include "schedule/ui/scheduleeditform.h"

#include "app/ui/numedit.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "help/helpcontexts.h"
#include "schedule/schedule.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>

namespace korvane::ui {

namespace {

// Long day names of the system, Sunday first (entry index = Weekday).
QStringList weekdayNames() {
    // Index 0 is Sunday: QLocale numbers the days from Monday 1 to Sunday 7, so dayName(7) comes
    // first, followed by Monday to Saturday.
    const QLocale locale;
    QStringList names{locale.dayName(7)};
    for (int day = 1; day <= 6; ++day)
        names << locale.dayName(day);
    return names;
}

QDateEdit *newDateEdit(QWidget *parent) {
    auto *edit = new QDateEdit(parent);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(ShortDateFormat(QLocale()));
    return edit;
}

// Count fields take whole numbers and start at 1, the lowest count validate accepts.
TNumEdit *newCountEdit(QWidget *parent) {
    auto *edit = new TNumEdit(parent);
    edit->setIsInt(true);
    edit->setAlignment(Qt::AlignRight);
    edit->setMaximumWidth(60);
    edit->setNumber(1);
    return edit;
}

// std::nearbyint uses the current rounding mode, which by default rounds halves to even; for
// example 2.5 gives 2.
int rounded(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

TScheduleEditForm::TScheduleEditForm(TScheduleitem &item, const TTank *activeTank,
                                     const QString &activeFile, QWidget *parent)
    : TEditDialog(parent), m_item(item), m_activeTank(activeTank), m_activeFile(activeFile) {
    setWindowTitle(tr("Termine"));
    auto *layout = new QVBoxLayout(this);

    auto *head = new QGridLayout;
    m_caption = new QLineEdit(this);
    m_text = new QPlainTextEdit(this);
    m_text->setTabChangesFocus(true);
    m_text->setFixedHeight(90);
    auto *captionLabel = new QLabel(tr("Betreff"), this);
    auto *textLabel = new QLabel(tr("Aufgabe"), this);
    captionLabel->setBuddy(m_caption);
    textLabel->setBuddy(m_text);
    head->addWidget(captionLabel, 0, 0);
    head->addWidget(m_caption, 0, 1);
    head->addWidget(textLabel, 1, 0, Qt::AlignTop);
    head->addWidget(m_text, 1, 1);
    layout->addLayout(head);

    // Reminder: dates and recurrence.
    auto *reminder = new QGroupBox(tr("Erinnerung"), this);
    auto *reminderLayout = new QVBoxLayout(reminder);
    m_start = newDateEdit(reminder);
    m_ends = new QCheckBox(tr("Endet am:"), reminder);
    m_end = newDateEdit(reminder);
    m_end->setEnabled(false);
    // The end date can be edited only while its checkbox is set.
    connect(m_ends, &QCheckBox::toggled, m_end, &QWidget::setEnabled);
    auto *dates = new QHBoxLayout;
    auto *startLabel = new QLabel(tr("Startdatum"), reminder);
    startLabel->setBuddy(m_start);
    dates->addWidget(startLabel);
    dates->addWidget(m_start);
    dates->addSpacing(20);
    dates->addWidget(m_ends);
    dates->addWidget(m_end);
    dates->addStretch(1);
    reminderLayout->addLayout(dates);

    m_kinds = new QButtonGroup(this);
    const char *kindTexts[6] = {QT_TR_NOOP("Am Startdatum"), QT_TR_NOOP("Alle "),
                                QT_TR_NOOP("Alle"),          QT_TR_NOOP("Jeden "),
                                QT_TR_NOOP("Jeden "),        QT_TR_NOOP("An jedem")};
    // The button ids 0 to 5 are the kind numbers stored in the item's Kind.
    for (int kind = 0; kind < 6; ++kind) {
        m_kindButtons[kind] = new QRadioButton(tr(kindTexts[kind]), reminder);
        m_kinds->addButton(m_kindButtons[kind], kind);
    }
    // Only kinds 1 to 4 have a count field; loadItem, validate and storeItem index m_counts only
    // with these kinds.
    for (int kind = 1; kind <= 4; ++kind)
        m_counts[kind] = newCountEdit(reminder);
    m_weekday2 = new QComboBox(reminder);
    m_weekday4 = new QComboBox(reminder);
    m_weekday2->addItems(weekdayNames());
    m_weekday4->addItems(weekdayNames());
    m_day5 = new QComboBox(reminder);
    m_month5 = new QComboBox(reminder);
    for (int month = 1; month <= 12; ++month)
        m_month5->addItem(QLocale().monthName(month));

    // Each kind reads as a sentence: its button, then its fields and words.
    auto row = [&](int kind, std::initializer_list<QWidget *> fields) {
        auto *line = new QHBoxLayout;
        line->addWidget(m_kindButtons[kind]);
        for (QWidget *field : fields)
            line->addWidget(field);
        line->addStretch(1);
        reminderLayout->addLayout(line);
    };
    row(0, {});
    row(1, {m_counts[1], new QLabel(tr("Tage"), reminder)});
    row(2, {m_counts[2], new QLabel(tr("Wochen auf einem "), reminder), m_weekday2});
    row(3, {m_counts[3], new QLabel(tr("Tag im Monat"), reminder)});
    row(4, {m_counts[4], m_weekday4, new QLabel(tr("im Monat"), reminder)});
    row(5, {m_day5, m_month5});
    layout->addWidget(reminder);

    // Each field is linked to its kind, so working in a field selects that kind.
    for (int kind = 1; kind <= 4; ++kind)
        selectKindOnFocus(m_counts[kind], kind);
    selectKindOnFocus(m_weekday2, 2);
    selectKindOnFocus(m_weekday4, 4);
    selectKindOnFocus(m_day5, 5);
    selectKindOnFocus(m_month5, 5);

    // The day list follows the month (in the year of the start date).
    connect(m_month5, &QComboBox::currentIndexChanged, this, [this] { fillDayList(); });

    // Which aquariums the appointment is valid for.
    auto *validFor = new QGroupBox(tr("Termin gilt für"), this);
    auto *validLayout = new QGridLayout(validFor);
    m_allTanks = new QRadioButton(tr("Alle Aquarien"), validFor);
    m_currentTank = new QRadioButton(tr("Aktuelles Aquarium"), validFor);
    m_tankLabel = new QLabel(validFor);
    validLayout->addWidget(m_allTanks, 0, 0);
    validLayout->addWidget(m_currentTank, 0, 1);
    validLayout->addWidget(m_tankLabel, 1, 1);
    validLayout->setColumnStretch(2, 1);
    // The current-tank choice is available only when there is an active tank.
    m_currentTank->setEnabled(m_activeTank != nullptr);
    if (m_activeTank)
        m_tankLabel->setText(QStringLiteral("(") + m_activeTank->Name + QStringLiteral(")"));
    layout->addWidget(validFor);

    addButtonRow(
        layout, {tr("&Speichern"), tr("&Abbrechen"), tr("&Hilfe")}, [this] { storeItem(); },
        [this] { return validate(); });
    setHelpContext(help::Context::AppointmentEditor);

    // The day list starts with January of the current year.
    m_start->setDate(QDate::currentDate());
    fillDayList();
    // loadItem replaces the start date with the item's date, and for kind 5 it refills the day
    // list in that date's year.
    loadItem();
}

void TScheduleEditForm::selectKindOnFocus(QWidget *field, int kind) {
    // The kind is kept as a dynamic property on the field, which eventFilter reads back.
    field->setProperty("recurrenceKind", kind);
    field->installEventFilter(this);
}

bool TScheduleEditForm::eventFilter(QObject *watched, QEvent *event) {
    // Focus and mouse presses check the kind's button; the event is still passed on, so the field
    // also gets it.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        const QVariant kind = watched->property("recurrenceKind");
        if (kind.isValid())
            m_kindButtons.at(kind.toInt())->setChecked(true);
    }
    return QDialog::eventFilter(watched, event);
}

void TScheduleEditForm::fillDayList() {
    const int month = m_month5->currentIndex() + 1;
    // The days come from the start date's year, so February has 29 entries in a leap year. month
    // is below 1 only when no month is selected (index -1).
    const int days = DaysInMonth(m_start->date().year(), month < 1 ? 1 : month);
    m_day5->clear();
    for (int day = 1; day <= days; ++day)
        m_day5->addItem(QString::number(day));
    // The chosen day is reset to the first.
    m_day5->setCurrentIndex(0);
}

void TScheduleEditForm::loadItem() {
    const TScheduleitem &item = m_item;
    (item.IsAppSchedule || !m_activeTank ? m_allTanks : m_currentTank)->setChecked(true);
    m_caption->setText(item.Caption);
    m_text->setPlainText(item.Text);
    const bool bounded = item.EndDate != NoEndDate;
    m_ends->setChecked(bounded);
    m_end->setEnabled(bounded);
    // Without an end date, the disabled end field shows today.
    m_end->setDate(bounded ? dateOf(item.EndDate) : QDate::currentDate());
    m_start->setDate(dateOf(item.StartDate));

    // A kind outside 0 to 5 is shown as kind 0.
    const int kind = item.Kind >= 0 && item.Kind <= 5 ? item.Kind : 0;
    m_kindButtons[kind]->setChecked(true);
    switch (kind) {
    case 1:
    case 3:
        m_counts[kind]->setNumber(item.FCount);
        break;
    case 2:
    case 4:
        m_counts[kind]->setNumber(item.FCount);
        // A weekday outside 0 to 6 leaves the box at its current entry.
        if (item.Weekday >= 0 && item.Weekday <= 6)
            weekdayBox(kind)->setCurrentIndex(item.Weekday);
        break;
    case 5:
        if (item.Month >= 1 && item.Month <= 12)
            m_month5->setCurrentIndex(item.Month - 1);
        fillDayList();
        // The stored day is used only if it exists in that month; for example, 31 in a 30-day
        // month leaves day 1 selected.
        if (item.FCount >= 1 && item.FCount <= m_day5->count())
            m_day5->setCurrentIndex(item.FCount - 1);
        break;
    default:
        break;
    }
}

int TScheduleEditForm::chosenKind() const {
    // checkedId is -1 when no button is checked, and that counts as kind 0.
    return std::max(0, m_kinds->checkedId());
}

bool TScheduleEditForm::allTanksChosen() const {
    return m_allTanks->isChecked();
}

bool TScheduleEditForm::validate() {
    if (m_caption->text().isEmpty()) {
        userDialogs().inform(tr("Bitte geben Sie eine Überschrift ein."));
        m_caption->setFocus();
        return false;
    }
    const int kind = chosenKind();
    if (kind >= 1 && kind <= 4) {
        const int n = rounded(m_counts[kind]->Number());
        // Upper bounds are 31 for kind 3 and 5 for kind 4; kinds 1 and 2 have none. For example, 0
        // or 6 is refused for kind 4. Kinds 0 and 5 need no count check.
        const int highest = kind == 3 ? 31 : kind == 4 ? 5 : INT_MAX;
        if (n < 1 || n > highest) {
            userDialogs().inform(tr("Wiederholungswert ist nicht korrekt"));
            m_counts[kind]->setFocus();
            return false;
        }
    }
    return true;
}

void TScheduleEditForm::storeItem() {
    TScheduleitem &item = m_item;
    // An item for all tanks drops its file and gets the name "ALLE". An item for the current tank
    // takes the active file and name. Otherwise the tank fields keep their values.
    item.IsAppSchedule = m_allTanks->isChecked();
    if (item.IsAppSchedule) {
        item.Tankfile.clear();
        item.Tankname = QStringLiteral("ALLE");
    } else if (m_activeTank) {
        item.Tankfile = m_activeFile;
        item.Tankname = m_activeTank->Name;
    }
    item.Caption = m_caption->text();
    item.Text = m_text->toPlainText();
    item.StartDate = toDayNumber(m_start->date());
    // An unchecked end box stores NoEndDate.
    item.EndDate = m_ends->isChecked() ? toDayNumber(m_end->date()) : NoEndDate;
    item.Kind = chosenKind();
    // Only the fields of the chosen kind are written; the fields of other kinds keep their old
    // values.
    switch (item.Kind) {
    case 1:
    case 3:
        item.FCount = rounded(m_counts[item.Kind]->Number());
        break;
    case 2:
    case 4:
        item.FCount = rounded(m_counts[item.Kind]->Number());
        item.Weekday = weekdayBox(item.Kind)->currentIndex();
        break;
    case 5:
        // Kind 5 stores the day of the month in FCount and the month as 1 to 12.
        item.FCount = m_day5->currentIndex() + 1;
        item.Month = m_month5->currentIndex() + 1;
        break;
    default:
        break;
    }
}

} // namespace korvane::ui
