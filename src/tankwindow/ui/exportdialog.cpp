#include "tankwindow/ui/exportdialog.h"

#include "app/ui/filedialogs.h"
#include "common/userdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::ui {

int TExportDialog::clipboardEntry() {
    return int(ExportFormats().size());
}

TExportDialog::TExportDialog(const QString &folder, const QString &baseName, QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(tr("Tabellen exportieren"));
    auto *layout = new QVBoxLayout(this);

    auto *tables = new QGroupBox(tr("Tabellen"), this);
    auto *tableLayout = new QVBoxLayout(tables);
    const QString captions[TankTableCount] = {tr("Messwerte"), tr("Fische"), tr("Pflanzen"),
                                              tr("Wirbellose"), tr("Ein- / Ausgaben")};
    for (int t = 0; t < TankTableCount; ++t) {
        m_tables[std::size_t(t)] = new QCheckBox(captions[t], tables);
        m_tables[std::size_t(t)]->setChecked(true);
        tableLayout->addWidget(m_tables[std::size_t(t)]);
    }
    layout->addWidget(tables);

    auto *form = new QFormLayout;
    m_format = new QComboBox(this);
    for (const ExportFormatInfo &f : ExportFormats())
        m_format->addItem(tr("%1 (*.%2)").arg(f.Caption, f.Extension));
    m_format->addItem(tr("Zwischenablage"));
    m_format->setCurrentIndex(
        int(std::find_if(ExportFormats().begin(), ExportFormats().end(),
                         [](const ExportFormatInfo &f) { return f.Format == ExportFormat::Xlsx; }) -
            ExportFormats().begin()));
    form->addRow(tr("Format:"), m_format);

    auto *fileRow = new QHBoxLayout;
    m_file = new QLineEdit(this);
    m_file->setMinimumWidth(m_file->fontMetrics().averageCharWidth() * 50);
    m_browse = new QPushButton(tr("Durchsuchen..."), this);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(m_browse);
    m_fileLabel = new QLabel(tr("Datei:"), this);
    form->addRow(m_fileLabel, fileRow);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(tr("Exportieren"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_browse, &QPushButton::clicked, this, &TExportDialog::browse);
    connect(m_format, &QComboBox::currentIndexChanged, this, &TExportDialog::formatChanged);

    QString start = folder;
    if (!start.isEmpty() && !start.endsWith(QLatin1Char('/')))
        start += QLatin1Char('/');
    m_file->setText(start + baseName + QStringLiteral(".xlsx"));
}

void TExportDialog::formatChanged() {
    const bool clipboard = m_format->currentIndex() == clipboardEntry();
    m_file->setEnabled(!clipboard);
    m_browse->setEnabled(!clipboard);
    m_fileLabel->setEnabled(!clipboard);
    if (clipboard)
        return;
    // The extension follows the format.
    const QString extension = ExportFormats().at(std::size_t(m_format->currentIndex())).Extension;
    QString name = m_file->text();
    const QFileInfo info(name);
    if (!info.suffix().isEmpty() && ExportFormatOfExtension(info.suffix()))
        name.chop(info.suffix().size() + 1);
    m_file->setText(name + QLatin1Char('.') + extension);
}

void TExportDialog::browse() {
    const int index = m_format->currentIndex();
    if (index == clipboardEntry())
        return;
    const ExportFormatInfo &f = ExportFormats().at(std::size_t(index));
    const auto chosen = FileDialogs::save(this, tr("Export"), m_file->text(),
                                          {m_format->currentText()}, f.Extension);
    if (!chosen.fileName.isEmpty())
        m_file->setText(chosen.fileName);
}

ExportChoice TExportDialog::choice() const {
    ExportChoice choice;
    for (int t = 0; t < TankTableCount; ++t)
        if (m_tables[std::size_t(t)]->isChecked())
            choice.Tables.push_back(static_cast<TankTable>(t));
    const int index = m_format->currentIndex();
    choice.Clipboard = index == clipboardEntry();
    if (!choice.Clipboard)
        choice.Format = ExportFormats().at(std::size_t(index)).Format;
    choice.FileName = m_file->text().trimmed();
    return choice;
}

void TExportDialog::accept() {
    const ExportChoice c = choice();
    if (c.Tables.empty()) {
        userDialogs().warn(tr("Bitte wählen Sie mindestens eine Tabelle aus."));
        return;
    }
    if (!c.Clipboard && c.FileName.isEmpty()) {
        userDialogs().warn(tr("Bitte geben Sie eine Datei an."));
        return;
    }
    QDialog::accept();
}

} // namespace korvane::ui
