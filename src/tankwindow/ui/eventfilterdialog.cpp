/*
 * Builds the search dialog in one of two modes chosen at construction: the kind mode lists the
 * event kinds of the program settings as checkable rows with their symbols plus an "und"/"oder"
 * choice, while the text mode shows a single search field. Both modes add a date-range option
 * whose two date edits stay disabled until it is ticked. Once the dialog is accepted, filter()
 * reads the controls into an EventFilter. The widgets of the other mode stay null, and filter()
 * tests those pointers to decide which parts to fill.
 */
#include "tankwindow/ui/eventfilterdialog.h"

#include "common/daynumber.h"
#include "common/localeformat.h"
#include "document/tank.h"
#include "settings/appsettings.h"
#include "settings/eventsymbols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::ui {

TEventFilterDialog::TEventFilterDialog(const TTank &tank, EventFilter::Kind mode, QWidget *parent)
    : QDialog(parent), m_mode(mode) {
    // The two dialogs are told apart by a trailing blank in the title.
    setWindowTitle(mode == EventFilter::Kind::Kinds ? tr("Ereignis-Suche ") : tr("Ereignis-Suche"));
    auto *layout = new QVBoxLayout(this);

    if (mode == EventFilter::Kind::Kinds) {
        layout->addWidget(new QLabel(tr("Einträge mit diesen Ereignissen suchen:"), this));
        m_kinds = new QListWidget(this);
        m_kinds->setObjectName(QStringLiteral("kindList"));
        // The kinds of the program settings, with their symbols.
        const TSettings &settings = AppSettings();
        QList<QImage> symbols;
        BuildEventSymbolList(*settings.Imagelist, symbols);
        for (int i = 0; i < settings.ESettings->Count(); ++i) {
            const TUsereventItem &kind = settings.ESettings->Items(i);
            // Each row keeps the kind's EventIndex under Qt::UserRole; filter() collects these
            // numbers for the ticked rows, not their captions or row positions.
            auto *row = new QListWidgetItem(kind.Caption, m_kinds);
            row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            row->setCheckState(Qt::Unchecked);
            row->setData(Qt::UserRole, kind.EventIndex);
            const int symbol =
                EventSymbolIndex(kind.EventIndex, *settings.Imagelist, *settings.ESettings);
            // The symbol index is checked against the built list, so a kind with a negative index
            // or one past the list's end gets a row without an icon.
            if (symbol >= 0 && symbol < symbols.size())
                row->setIcon(QPixmap::fromImage(symbols.at(symbol)));
        }
        layout->addWidget(m_kinds, 1);
        auto *matchRow = new QHBoxLayout;
        matchRow->addWidget(new QLabel(tr("Verknüpfung:"), this));
        m_match = new QComboBox(this);
        m_match->setObjectName(QStringLiteral("matchChoice"));
        m_match->addItems(
            {tr("und (alle gewählten Ereignisse)"), tr("oder (eines der gewählten Ereignisse)")});
        // Index 1 ("oder") is preselected; filter() maps index 0 to KindMatch::All and any other
        // index to KindMatch::Any.
        m_match->setCurrentIndex(1);
        matchRow->addWidget(m_match, 1);
        layout->addLayout(matchRow);
    } else {
        layout->addWidget(new QLabel(tr("Einträge mit diesem Text suchen:"), this));
        m_text = new QLineEdit(this);
        m_text->setObjectName(QStringLiteral("searchText"));
        layout->addWidget(m_text);
    }

    m_useDates = new QCheckBox(tr("Nur im Zeitraum suchen"), this);
    m_useDates->setObjectName(QStringLiteral("dateOption"));
    layout->addWidget(m_useDates);
    auto *dates = new QFormLayout;
    const QString format = ShortDateFormat(QLocale());
    // The date edits are filled from the tank's default range even while the option is off, so
    // filter() always carries From and To, and UseDates says whether they apply.
    const DateRange range = DefaultFilterDates(tank, todayDayNumber());
    m_from = new QDateEdit(dateOf(range.From), this);
    m_to = new QDateEdit(dateOf(range.To), this);
    for (QDateEdit *edit : {m_from, m_to}) {
        edit->setDisplayFormat(format);
        edit->setCalendarPopup(true);
        edit->setEnabled(false);
        // The checkbox enables or disables both edits directly; they start disabled to match the
        // unchecked box.
        connect(m_useDates, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    }
    dates->addRow(tr("Von:"), m_from);
    dates->addRow(tr("Bis:"), m_to);
    layout->addLayout(dates);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Suchen"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The kind mode gets a taller window to make room for its list.
    resize(360, mode == EventFilter::Kind::Kinds ? 460 : 200);
}

EventFilter TEventFilterDialog::filter() const {
    EventFilter filter;
    filter.Mode = m_mode;
    filter.UseDates = m_useDates->isChecked();
    // The edits' dates are turned back into day numbers, the form in which EventFilter holds From
    // and To.
    filter.From = toDayNumber(m_from->date());
    filter.To = toDayNumber(m_to->date());
    // m_kinds and m_match are created together, and only in kind mode, so testing m_kinds guards
    // the use of m_match too.
    if (m_kinds) {
        for (int i = 0; i < m_kinds->count(); ++i)
            if (m_kinds->item(i)->checkState() == Qt::Checked)
                filter.Kinds << m_kinds->item(i)->data(Qt::UserRole).toInt();
        filter.Match = m_match->currentIndex() == 0 ? KindMatch::All : KindMatch::Any;
    }
    if (m_text)
        filter.Text = m_text->text();
    return filter;
}

} // namespace korvane::ui
