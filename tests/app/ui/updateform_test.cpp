#include "app/installation.h"
#include "app/processvalues.h"
#include "app/ui/mainform.h"
#include "app/ui/updateform.h"
#include "app/update.h"
#include "app/updatetestsupport.h"
#include "settings/appsettings.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "tankwindow/ui/dialogrunner.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace korvane;
using namespace korvane::test;
using Answer = UserDialogs::Answer;

namespace {

// Answers questions from a list and notes what a label showed at each.
class LabelAtQuestion final : public UserDialogs {
public:
    LabelAtQuestion(QLabel *label, QList<Answer> answers)
        : m_previous(&userDialogs()), m_label(label), m_answers(answers) {
        setUserDialogs(this);
    }
    ~LabelAtQuestion() override { setUserDialogs(m_previous); }
    void inform(const QString &) override {}
    void warn(const QString &) override {}
    using UserDialogs::ask;
    Answer ask(const Question &) override {
        seen << m_label->text();
        return m_answers.isEmpty() ? Answer::No : m_answers.takeFirst();
    }
    QStringList seen;

private:
    UserDialogs *m_previous;
    QLabel *m_label;
    QList<Answer> m_answers;
};

class UpdateFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        installation::setupPaths();
        resetAppSettings();
        test::writeFileBytes(keyDir.filePath(QStringLiteral("key.pem")), PublicPem(key.get()));
        qputenv(update::KeyEnvironmentVariable,
                QFile::encodeName(keyDir.filePath(QStringLiteral("key.pem"))));
        update::PendingUpdateFile().clear();
    }
    void TearDown() override {
        qunsetenv(update::KeyEnvironmentVariable);
        update::PendingUpdateFile().clear();
    }

    // The version file of the next release, offering these installer bytes
    // signed for `signedBytes`.
    QByteArray offer(const QByteArray &installer, const QByteArray &signedBytes) const {
        const auto v = update::RunningVersion();
        return QStringLiteral("Version1=%1\nVersion2=%2\nVersion3=%3\nSize=%4\nURL=%5/k.kvnupd\n"
                              "File=k.kvnupd\nSignature=%6\n")
            .arg(v.major)
            .arg(v.minor)
            .arg(v.release + 1)
            .arg(installer.size())
            .arg(server.address(), QString::fromLatin1(Sign(key.get(), signedBytes).toBase64()))
            .toLatin1();
    }
    QString folder() const { return processValues().ProgramFolder; }

    TempInstallation home;
    QTemporaryDir keyDir;
    Key key = NewKey();
    LocalHttpServer server;
    FakeUserDialogs dialogs;
};

// The window shows the offered version and the course of the transfer; a
// later check that loads a changed file deletes it and leaves nothing pending.
TEST_F(UpdateFormTest, LoadsTheOfferedUpdateAndRefusesAChangedOne) {
    const QByteArray installer = ZipOf({{"template/de/neu.htm", "<p>neu</p>"}});
    update::SetServerAddress(server.address());
    server.serve(QStringLiteral("/download/kvn4upd.txt"), offer(installer, installer));
    server.serve(QStringLiteral("/k.kvnupd"), installer);

    ui::TUpdateform form;
    EXPECT_EQ(form.newestLabel()->text(), QStringLiteral("???"));
    const auto v = update::RunningVersion();
    const QString offered = update::VersionText({v.major, v.minor, v.release + 1});
    {
        // The offered version is on show while the user is asked.
        LabelAtQuestion asked(form.newestLabel(), {Answer::Yes, Answer::No});
        QTest::mouseClick(form.searchButton(), Qt::LeftButton);
        EXPECT_EQ(asked.seen, (QStringList{offered, offered}));
    }
    EXPECT_EQ(form.newestLabel()->text(), offered);
    const QString size = QString::number(installer.size());
    EXPECT_EQ(form.bytesLabel()->text(), QStringLiteral("Bytes %1/%1").arg(size));
    EXPECT_EQ(form.progress()->value(), form.progress()->maximum());
    const QStringList log = form.log()->toPlainText().split('\n');
    EXPECT_EQ(log.mid(log.size() - 4), (QStringList{QStringLiteral("Verbunden mit 127.0.0.1"),
                                                    QStringLiteral("Lade %1 Bytes..").arg(size),
                                                    QStringLiteral("Datei geladen"),
                                                    QStringLiteral("Verbindung getrennt")}));
    EXPECT_EQ(form.result(), 0);
    EXPECT_FALSE(form.quitRequested());
    EXPECT_EQ(update::PendingUpdateFile(), QStringLiteral("k.kvnupd"));
    EXPECT_EQ(test::fileBytes(folder() + "k.kvnupd"), installer);

    dialogs.clear();
    server.serve(QStringLiteral("/k.kvnupd"), QByteArray(installer).replace("neu", "alt"));
    dialogs.answerNext(Answer::Yes);
    QTest::mouseClick(form.searchButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Fehler beim laden der Updatedatei."));
    EXPECT_FALSE(QFile::exists(folder() + "k.kvnupd"));
    EXPECT_TRUE(update::PendingUpdateFile().isEmpty());
}

// The menu command opens the window; with nothing newer on the server the
// message is shown and the window closes.
TEST_F(UpdateFormTest, MenuCommandReportsTheNewestVersion) {
    update::SetServerAddress(server.address());
    const auto v = update::RunningVersion();
    server.serve(QStringLiteral("/download/kvn4upd.txt"),
                 QStringLiteral("Version1=%1\nVersion2=%2\nVersion3=%3\nSize=0\n")
                     .arg(v.major)
                     .arg(v.minor)
                     .arg(v.release)
                     .toLatin1());
    ui::TMainForm main;
    dialogs.clear(); // what the window said at its creation
    QAction *command = nullptr;
    for (QAction *a : main.findChildren<QAction *>())
        if (a->text() == QStringLiteral("Suche nach Programmupdate"))
            command = a;
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isEnabled());
    int result = -1;
    ui::setDialogRunner([&](QDialog &dialog) {
        auto *form = qobject_cast<ui::TUpdateform *>(&dialog);
        EXPECT_NE(form, nullptr);
        if (form)
            form->search();
        result = dialog.result();
        return result;
    });
    command->trigger();
    ui::setDialogRunner({});
    EXPECT_EQ(dialogs.texts(),
              QStringList{
                  QStringLiteral("Diese Version ist die aktuellste, es wird nichts installiert.")});
    EXPECT_EQ(result, int(QDialog::Rejected));
}

} // namespace
