#include "tankwindow/ui/targetwaterdialog.h"

#include "tankwindow/targetwatervalues.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvane::ui {

TTargetWaterDialog::TTargetWaterDialog(const TTank &tank, QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Sollwasserwerte"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Minimal- und Maximalwerte für Fische und Wirbellose:"), this));
    const auto rows = CommonWaterRanges(tank);
    m_table = new QTableWidget(static_cast<int>(rows.size()), 3, this);
    m_table->setHorizontalHeaderLabels({tr("MIN"), tr("MAX"), QString()});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(true);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const CommonWaterRange &row = rows[static_cast<std::size_t>(r)];
        m_table->setVerticalHeaderItem(r, new QTableWidgetItem(row.Label));
        auto *min = new QTableWidgetItem(row.MinText);
        auto *max = new QTableWidgetItem(row.MaxText);
        min->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        max->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(r, 0, min);
        m_table->setItem(r, 1, max);
        QString note = row.Note;
        m_table->setItem(
            r, 2, new QTableWidgetItem(note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
    }
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_table->resizeRowsToContents();
    layout->addWidget(m_table, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(640, 320);
}

} // namespace korvane::ui
