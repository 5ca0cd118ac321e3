/*
 * Builds the alert dialog and fills its due list from the view of its own TScheduleLists. Fill
 * turns each due row into a tree row whose item data holds that row's index into the view.
 * showDetails runs on every change of the current row, reads the index back and shows that view
 * item's caption and text. An index that does not fit the view clears the details.
 */
#include "schedule/ui/duealertform.h"

#include "app/processvalues.h"
#include "app/ui/icons.h"
#include "schedule/duelist.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace korvane::ui {

namespace {

// Item data role that stores a row's position in the view.
constexpr int ListIndexRole = Qt::UserRole;

// The banner in the language of the installation (English for language 1).
QPixmap bannerPicture() {
    // Language 1 selects the English banner; any other value selects the German one.
    const QString name = processValues().Language == 1
                             ? QStringLiteral(":/icons/22/korvane-alert-banner-en.svg")
                             : QStringLiteral(":/icons/22/korvane-alert-banner.svg");
    // The SVG icon is rendered at 480 by 64 pixels.
    return QIcon(name).pixmap(QSize(480, 64));
}

} // namespace

TDueAlertForm::TDueAlertForm(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Korvane Termine - Erinnerung"));

    m_banner = new QLabel(this);
    m_banner->setPixmap(bannerPicture());
    m_banner->setAlignment(Qt::AlignCenter);
    m_lookAhead = new QLabel(this);

    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHeaderLabels({tr("Betreff"), tr("Aquarium"), tr("Fällig")});
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);

    m_caption = new QLabel(this);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_caption->setTextFormat(Qt::PlainText);
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    // The detail text is at most six lines high.
    m_text->setMaximumHeight(m_text->fontMetrics().lineSpacing() * 6);

    auto *buttons = new QDialogButtonBox(this);
    m_close = buttons->addButton(tr("&Schließen"), QDialogButtonBox::RejectRole);
    m_close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_banner);
    layout->addWidget(m_lookAhead);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_caption);
    layout->addWidget(m_text);
    layout->addWidget(buttons);

    // Every change of the current row updates the details, including the change that Fill makes.
    connect(m_list, &QTreeWidget::currentItemChanged, this, &TDueAlertForm::showDetails);
    resize(560, 480);
}

bool TDueAlertForm::Fill(double today, int previewDays) {
    // A negative preview counts as 0, so only today is searched, and the label shows the clamped
    // number.
    const int days = std::max(previewDays, 0);
    m_lookAhead->setText(tr("Gefundene Termine für die nächsten %1 Tage").arg(days));
    const QIcon programIconForRow = programIcon(QStringLiteral("appointment-reminder"));
    const QIcon tankIconForRow = programIcon(QStringLiteral("view-calendar-day"));

    m_list->clear();
    QList<QTreeWidgetItem *> rows;
    for (const DueRow &due : DueRows(m_lists.view, today, days)) {
        // Offset is the number of days from today; for example, 0 reads "Heute" and 3 reads "In 3
        // Tagen".
        const QString when = due.Offset == 0 ? tr("Heute") : tr("In %1 Tagen").arg(due.Offset);
        auto *row = new QTreeWidgetItem({due.Item->Caption, due.Item->Tankname, when});
        // Program appointments and tank appointments get different icons.
        row->setIcon(0, due.Item->IsAppSchedule ? programIconForRow : tankIconForRow);
        row->setData(0, ListIndexRole, due.ListIndex);
        rows.append(row);
    }
    m_list->addTopLevelItems(rows);
    // Room between the columns, so that no text runs into the next one.
    const int gap = m_list->fontMetrics().averageCharWidth() * 2;
    // Columns 1 and 2 are sized to their content plus two average characters; column 0 takes the
    // remaining width.
    for (int column : {1, 2}) {
        m_list->resizeColumnToContents(column);
        m_list->setColumnWidth(column, m_list->columnWidth(column) + gap);
    }
    if (!rows.isEmpty())
        m_list->setCurrentItem(rows.first());
    // Called directly so that the details are also correct when the list is empty and no row gets
    // selected.
    showDetails();
    return !rows.isEmpty();
}

void TDueAlertForm::showDetails() {
    const QTreeWidgetItem *row = m_list->currentItem();
    const QVariant index = row ? row->data(0, ListIndexRole) : QVariant();
    // Missing data, a negative index or an index past the end of the view clears the details
    // instead of reading an item.
    if (!index.isValid() || index.toInt() < 0 || index.toInt() >= m_lists.view.Count()) {
        m_caption->clear();
        m_text->clear();
        return;
    }
    const TScheduleitem &item = m_lists.view.Items(index.toInt());
    m_caption->setText(item.Caption);
    m_text->setPlainText(item.Text);
}

} // namespace korvane::ui
