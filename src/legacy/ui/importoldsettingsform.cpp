#include "legacy/ui/importoldsettingsform.h"

#include "app/ui/filedialogs.h"
#include "common/userdialogs.h"
#include "settings/appsettings.h"
#include "settings/ui/importpickers.h"
#include "tankwindow/ui/dialogrunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

bool holdsOldSettings(const QString &folder) {
    const QDir dir(folder);
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(QLatin1String("korvane.ini"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

Version3ImportQuestions PickerQuestions(QWidget *parent) {
    Version3ImportQuestions questions;
    questions.measurementKind = [parent](const QString &name) -> std::optional<std::int32_t> {
        TMeasurementKindPicker picker(name, parent);
        if (runDialog(picker) != QDialog::Accepted)
            return std::nullopt;
        return picker.chosenKind();
    };
    questions.costAccount = [parent](const QString &category) -> std::int32_t {
        TCostAccountPicker picker(AppSettings(), parent);
        // The picker lists the accounts; the import names the old category
        // above them.
        if (auto *layout = qobject_cast<QVBoxLayout *>(picker.layout())) {
            auto *oldLabel = new QLabel(
                TImportOldSettingsForm::tr("Kosteneintrag aus der alten Version:"), &picker);
            auto *category_ = new QLineEdit(category, &picker);
            category_->setReadOnly(true);
            category_->setObjectName(QStringLiteral("oldCategory"));
            auto *newLabel =
                new QLabel(TImportOldSettingsForm::tr("Diesem neuen Konto zuordnen:"), &picker);
            layout->insertWidget(0, oldLabel);
            layout->insertWidget(1, category_);
            layout->insertWidget(2, newLabel);
        }
        if (runDialog(picker) != QDialog::Accepted)
            return -1;
        return picker.chosenAccount().value_or(-1);
    };
    return questions;
}

TImportOldSettingsForm::TImportOldSettingsForm(const QString &oldFolder, QWidget *parent)
    : QDialog(parent), m_folder(oldFolder) {
    setWindowTitle(tr("Import alter Einstellungen"));
    auto *layout = new QVBoxLayout(this);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages);

    auto *first = new QWidget(m_pages);
    auto *firstLayout = new QVBoxLayout(first);
    auto *intro = new QLabel(
        tr("Es wurde eine Installation von Korvane 3 gefunden. Die Einstellungen, eigenen "
           "Ereignisse, Kostenkategorien, Datenbanken und Bilder können jetzt übernommen werden."),
        first);
    intro->setWordWrap(true);
    firstLayout->addWidget(intro);
    auto *folderBox = new QGroupBox(tr("Ordner der alten Version"), first);
    auto *folderLayout = new QHBoxLayout(folderBox);
    m_folderField = new QLineEdit(QDir::toNativeSeparators(m_folder), folderBox);
    m_folderField->setReadOnly(true);
    m_folderField->setMinimumWidth(320);
    m_choose = new QPushButton(tr("Neuen Ordner auswählen"), folderBox);
    folderLayout->addWidget(m_folderField, 1);
    folderLayout->addWidget(m_choose);
    firstLayout->addWidget(folderBox);
    m_convertTanks = new QCheckBox(tr("Alle Aquariumdateiej (.kvn) konvertieren"), first);
    m_dontShow = new QCheckBox(tr("Dieses Fenster nicht wieder anzeigen"), first);
    firstLayout->addWidget(m_convertTanks);
    firstLayout->addWidget(m_dontShow);
    firstLayout->addStretch(1);
    auto *firstButtons = new QHBoxLayout;
    m_start = new QPushButton(tr("START - Alte Einstellung jetzt konvertieren"), first);
    m_start->setDefault(true);
    m_cancel = new QPushButton(tr("Abbrechen"), first);
    firstButtons->addStretch(1);
    firstButtons->addWidget(m_start);
    firstButtons->addWidget(m_cancel);
    firstLayout->addLayout(firstButtons);
    m_pages->addWidget(first);

    auto *second = new QWidget(m_pages);
    auto *secondLayout = new QVBoxLayout(second);
    auto *statusBox = new QGroupBox(tr("Status"), second);
    auto *statusLayout = new QVBoxLayout(statusBox);
    m_status = new QListWidget(statusBox);
    statusLayout->addWidget(m_status);
    secondLayout->addWidget(statusBox, 1);
    m_done = new QLabel(second);
    QFont bold = m_done->font();
    bold.setBold(true);
    m_done->setFont(bold);
    secondLayout->addWidget(m_done);
    auto *secondButtons = new QHBoxLayout;
    m_finish = new QPushButton(tr("&Konvertierung abschliessen"), second);
    m_finish->setEnabled(false);
    secondButtons->addStretch(1);
    secondButtons->addWidget(m_finish);
    secondLayout->addLayout(secondButtons);
    m_pages->addWidget(second);

    connect(m_choose, &QPushButton::clicked, this, &TImportOldSettingsForm::chooseFolder);
    connect(m_start, &QPushButton::clicked, this, &TImportOldSettingsForm::start);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_finish, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, 380);
}

bool TImportOldSettingsForm::dontShowAgain() const {
    return m_dontShow->isChecked();
}

bool TImportOldSettingsForm::showsStatus() const {
    return m_pages->currentIndex() == 1;
}

void TImportOldSettingsForm::chooseFolder() {
    const FileDialogs::Choice choice = FileDialogs::folder(this, tr("Pfad wählen"), m_folder);
    if (choice.fileName.isEmpty())
        return;
    if (!holdsOldSettings(choice.fileName)) {
        userDialogs().inform(
            tr("Es wurden keine Daten in diesem Ordner gefunden die importiert werden können."));
        return;
    }
    // Kept as chosen: upper-casing would name another folder here.
    m_folder = QDir(choice.fileName).absolutePath() + QLatin1Char('/');
    m_folderField->setText(QDir::toNativeSeparators(m_folder));
}

void TImportOldSettingsForm::start() {
    Version3ImportQuestions questions = PickerQuestions(this);
    questions.logLine = [this](const QString &line) {
        m_status->addItem(line);
        m_status->scrollToBottom();
    };
    Version3SettingsImport import(m_folder, questions);
    // The status page is up before the first question; a refused run (the
    // program's own folder, no old settings) goes back to the first page.
    m_pages->setCurrentIndex(1);
    const Version3ImportResult result = import.Run(m_convertTanks->isChecked());
    if (result == Version3ImportResult::Refused) {
        m_pages->setCurrentIndex(0);
        return;
    }
    m_result = result;
    m_done->setText(result == Version3ImportResult::Done
                        ? tr("Fertig!")
                        : tr("Die Konvertierung ist nicht vollständig. Sie wird beim nächsten "
                             "Start wieder angeboten."));
    m_finish->setEnabled(true);
    m_finish->setFocus();
}

} // namespace korvane::ui
