#pragma once

#include "tankwindow/ui/tablepage.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvane::ui {

// Asks which tables go into the export, in which format and into which file
// (or onto the clipboard). The file starts as baseName in folder with the
// format's extension; choosing another format changes the extension.
class TExportDialog : public QDialog {
    Q_OBJECT
public:
    TExportDialog(const QString &folder, const QString &baseName, QWidget *parent = nullptr);

    ExportChoice choice() const;

    QCheckBox *tableBox(TankTable table) const { return m_tables.at(std::size_t(table)); }
    QComboBox *formatBox() const { return m_format; }
    QLineEdit *fileEdit() const { return m_file; }
    QPushButton *browseButton() const { return m_browse; }
    QPushButton *exportButton() const { return m_ok; }

    // Position of the clipboard in the format list (after the files).
    static int clipboardEntry();

    void accept() override;

private:
    void formatChanged();
    void browse();

    std::array<QCheckBox *, TankTableCount> m_tables{};
    QComboBox *m_format = nullptr;
    QLabel *m_fileLabel = nullptr;
    QLineEdit *m_file = nullptr;
    QPushButton *m_browse = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace korvane::ui
