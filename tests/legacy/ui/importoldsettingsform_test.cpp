/*
 * Tests the TImportOldSettingsForm window, its folder choice, and the start-up offer of TMainForm.
 * The fixture copies a template installation, adds cost accounts 3 and 7, and writes an old
 * korvane.ini with two measurements and two cost categories. It then installs a dialog runner: the
 * kind and account pickers answer from hashes and record the questions, and the import window goes
 * to onImportWindow when one is set. Any other dialog fails the test. TearDown removes the runner
 * so later tests show dialogs normally.
 */
#include "app/installation.h"
#include "app/processvalues.h"
#include "app/ui/filedialogs.h"
#include "app/ui/mainform.h"
#include "document/tankitems.h"
#include "legacy/oldmappings.h"
#include "legacy/settingsimport.h"
#include "legacy/ui/importoldsettingsform.h"
#include "platform/registry.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "settings/ui/importpickers.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "tankwindow/ui/dialogrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::ui;

namespace {

QString str(const char *text) {
    return QString::fromUtf8(text);
}

class ImportOldSettingsFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        home.copyFromSourceInstallation(QStringLiteral("template"));
        installation::setupPaths();
        resetAppSettings();
        for (const auto &[number, caption] : {std::pair{3, "Futter"}, std::pair{7, "Technik"}}) {
            TCostAccountItem &account = AppSettings().CostAccounts->Add();
            account.AccountIndex = number;
            account.Caption = QString::fromLatin1(caption);
        }
        // The section name "CostKategory" differs in case from the settings test, and its keys are
        // A and B, not numbers.
        test::writeFileBytes(oldFolder() + "korvane.ini",
                             "[Mess1]\r\nName=pH\r\n[Mess2]\r\nName=Nitrat\r\n"
                             "[CostKategory]\r\nA=Strom\r\nB=Futter\r\n");
        // The pickers answer from the script below; every other dialog is a
        // fault of the test.
        setDialogRunner([this](QDialog &dialog) {
            if (auto *kind = qobject_cast<TMeasurementKindPicker *>(&dialog)) {
                kindQuestions.append(kind->nameField()->text());
                // The answer is a row of the kind box. A missing name gives -1, and rejecting the
                // picker leaves that measurement's kind at -1.
                const int answer = kindAnswers.value(kind->nameField()->text(), -1);
                if (answer < 0)
                    return int(QDialog::Rejected);
                kind->kindBox()->setCurrentIndex(answer);
                return int(QDialog::Accepted);
            }
            if (auto *account = qobject_cast<TCostAccountPicker *>(&dialog)) {
                // The old category is read from the child line edit "oldCategory", and "?" is
                // recorded when that field is not found.
                auto *category = account->findChild<QLineEdit *>(QStringLiteral("oldCategory"));
                accountQuestions.append(category ? category->text() : QStringLiteral("?"));
                const int answer = accountAnswers.value(accountQuestions.last(), -1);
                if (answer < 0)
                    return int(QDialog::Rejected);
                account->accountBox()->setCurrentIndex(answer);
                return int(QDialog::Accepted);
            }
            // The import window is handed on only when a test has set onImportWindow. Otherwise it
            // falls through to the failure below.
            if (onImportWindow)
                if (auto *window = qobject_cast<TImportOldSettingsForm *>(&dialog))
                    return onImportWindow(*window);
            ADD_FAILURE() << "unexpected dialog " << dialog.windowTitle().toStdString();
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override { setDialogRunner({}); }

    QString oldFolder() const { return old.path() + QLatin1Char('/'); }
    QVariant programIni(const QString &key) const {
        return QSettings(ProgramIniFileName(), QSettings::IniFormat).value(key);
    }

    test::TempInstallation home;
    test::FakeUserDialogs dialogs;
    QTemporaryDir old;
    QHash<QString, int> kindAnswers;    // row of the kind list; absent: closed
    QHash<QString, int> accountAnswers; // row of the account list; absent: "Sonstiges Konto"
    QStringList kindQuestions, accountQuestions;
    // This is called for each import window the main form shows, and its return value becomes the
    // dialog result.
    std::function<int(TImportOldSettingsForm &)> onImportWindow;
};

TEST_F(ImportOldSettingsFormTest, StartAsksThePickersAndShowsTheStatus) {
    // Row 1 of the kind list gives pH kind 1. Row 1 of the account list is the second account,
    // Technik, number 7.
    kindAnswers = {{QStringLiteral("pH"), 1}};
    accountAnswers = {{QStringLiteral("Futter"), 1}};
    TImportOldSettingsForm form(oldFolder());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Import alter Einstellungen"));
    // Before Start the window shows its first page, not the status list.
    EXPECT_FALSE(form.showsStatus());

    form.startButton()->click();

    EXPECT_EQ(kindQuestions, (QStringList{QStringLiteral("pH"), QStringLiteral("Nitrat")}));
    EXPECT_EQ(accountQuestions, (QStringList{QStringLiteral("Strom"), QStringLiteral("Futter")}));
    EXPECT_EQ(AppSettings().MSettings[0].kind, 1);
    EXPECT_EQ(AppSettings().MSettings[1].kind, -1) << "closed picker";
    QList<int> accounts;
    ASSERT_EQ(ReadOldAccounts(OldAccountsFileName(), accounts), OldMappingResult::Read);
    // Strom is unanswered and gets -1; Futter gets account 7. The order follows the categories in
    // the file.
    EXPECT_EQ(accounts.mid(0, 2), (QList<int>{-1, 7}));

    EXPECT_TRUE(form.showsStatus());
    QStringList lines;
    for (int i = 0; i < form.statusList()->count(); ++i)
        lines << form.statusList()->item(i)->text();
    EXPECT_TRUE(lines.contains(QStringLiteral("Messwert <pH> wurde dem Typ <%1> zugeordnet")
                                   .arg(processValues().MeasurementKindNames.value(1))));
    EXPECT_TRUE(lines.contains(
        str("Alte Kostenkategorie <Futter> wurden dem neuen Konto <Technik> zugeordnet")));
    EXPECT_EQ(form.doneLabel()->text(), QStringLiteral("Fertig!"));
    EXPECT_TRUE(form.finishButton()->isEnabled());
    EXPECT_EQ(form.result(), Version3ImportResult::Done);
    EXPECT_TRUE(programIni(QStringLiteral("CONVERTOLDSETTINGS/DONE")).toBool());
}

TEST_F(ImportOldSettingsFormTest, ChosenFolderMustHoldOldSettings) {
    QTemporaryDir empty;
    // An empty start folder leaves the choice to the folder button.
    TImportOldSettingsForm form(QString{});
    // The queued choice answers the next file dialog in place of a user.
    FileDialogs::queueChoice({empty.path(), 1});
    form.chooseFolderButton()->click();
    EXPECT_EQ(
        dialogs.texts(),
        QStringList{
            str("Es wurden keine Daten in diesem Ordner gefunden die importiert werden können.")});
    // A folder without old settings is rejected with one message and leaves the chosen folder
    // empty.
    EXPECT_EQ(form.oldFolder(), QString());

    FileDialogs::queueChoice({old.path(), 1});
    form.chooseFolderButton()->click();
    EXPECT_EQ(form.oldFolder(), oldFolder());
    // The folder is stored with a trailing slash but shown with native separators.
    EXPECT_EQ(form.folderField()->text(), QDir::toNativeSeparators(oldFolder()));

    // Starting on this program's own folder is refused and stays on the first page.
    TImportOldSettingsForm own(processValues().ProgramFolder);
    test::writeFileBytes(processValues().ProgramFolder + "korvane.ini", "[Units]\r\n");
    dialogs.clear();
    own.startButton()->click();
    EXPECT_FALSE(own.showsStatus());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown().front().text.contains(str("identisch")));
}

// The application window offers the import at start while an old
// installation is registered; cancelling withdraws the offer as asked.
TEST_F(ImportOldSettingsFormTest, StartUpOfferAndItsCancellation) {
    platform::Registry registry(platform::Registry::Root::LocalMachine);
    ASSERT_TRUE(registry.openKey(
        QStringLiteral("\\software\\korvane software\\korvane3\\installdir"), true));
    ASSERT_TRUE(registry.writeString(QString(), old.path()));

    for (const bool dontShow : {false, true}) {
        int offers = 0;
        onImportWindow = [&](TImportOldSettingsForm &window) {
            ++offers;
            EXPECT_EQ(window.oldFolder(), oldFolder());
            // The checkbox is set and the window is cancelled. SHOW must then follow the checkbox:
            // unchecked keeps the offer and checked withdraws it.
            window.dontShowBox()->setChecked(dontShow);
            return int(QDialog::Rejected);
        };
        TMainForm form;
        EXPECT_EQ(offers, 1) << dontShow;
        EXPECT_EQ(programIni(QStringLiteral("CONVERTOLDSETTINGS/SHOW")).toBool(), !dontShow);
    }
    // Switched off: no offer at the next start.
    int offers = 0;
    onImportWindow = [&](TImportOldSettingsForm &) {
        ++offers;
        return int(QDialog::Rejected);
    };
    // The last pass of the loop checked the box, so SHOW is false and this start shows no offer.
    TMainForm form;
    EXPECT_EQ(offers, 0);

    // The menu command opens the window any time.
    QAction *command = nullptr;
    for (QAction *action : form.findChildren<QAction *>())
        if (action->text() == QStringLiteral("Daten von Korvane 3 importieren"))
            command = action;
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    EXPECT_EQ(offers, 1);
    // A menu command that is cancelled does not change SHOW back.
    EXPECT_FALSE(programIni(QStringLiteral("CONVERTOLDSETTINGS/SHOW")).toBool())
        << "cancelling the menu command leaves the offer switched off";
}

} // namespace
