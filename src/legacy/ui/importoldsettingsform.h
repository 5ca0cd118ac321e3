#pragma once

#include "legacy/settingsimport.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace korvane::ui {

// "Import alter Einstellungen": takes over a version 3 installation. The
// first page names the old folder and the choices, the second shows the
// status lines of the run. Accepted when the run was finished (or failed and
// was closed), rejected by "Abbrechen".
class TImportOldSettingsForm : public QDialog {
    Q_OBJECT
public:
    explicit TImportOldSettingsForm(const QString &oldFolder, QWidget *parent = nullptr);

    QString oldFolder() const { return m_folder; }
    bool dontShowAgain() const;
    // The outcome of the last run; nullopt before one.
    std::optional<Version3ImportResult> result() const { return m_result; }

    QLineEdit *folderField() const { return m_folderField; }
    QPushButton *chooseFolderButton() const { return m_choose; }
    QCheckBox *convertTanksBox() const { return m_convertTanks; }
    QCheckBox *dontShowBox() const { return m_dontShow; }
    QPushButton *startButton() const { return m_start; }
    QPushButton *cancelButton() const { return m_cancel; }
    QListWidget *statusList() const { return m_status; }
    QLabel *doneLabel() const { return m_done; }
    QPushButton *finishButton() const { return m_finish; }
    bool showsStatus() const;

private:
    void chooseFolder();
    void start();

    QString m_folder;
    std::optional<Version3ImportResult> m_result;
    QStackedWidget *m_pages = nullptr;
    QLineEdit *m_folderField = nullptr;
    QPushButton *m_choose = nullptr;
    QCheckBox *m_convertTanks = nullptr;
    QCheckBox *m_dontShow = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_cancel = nullptr;
    QListWidget *m_status = nullptr;
    QLabel *m_done = nullptr;
    QPushButton *m_finish = nullptr;
};

// The questions of the import answered by the pickers "Messwerteinstellung
// zuordnen" and "Kostenkonto bestimmen".
Version3ImportQuestions PickerQuestions(QWidget *parent);

} // namespace korvane::ui
