#include "app/installation.h"
#include "app/ui/filedialogs.h"
#include "app/ui/mainform.h"
#include "document/tank.h"
#include "reports/reportcontext.h"
#include "reports/ui/printrunner.h"
#include "reports/ui/reportpreview.h"
#include "settings/appsettings.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "tankwindow/ui/dialogrunner.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace korvane;
using namespace korvane::ui;

namespace {

class PrintRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        installation::setupPaths();
        resetAppSettings();
    }
    void TearDown() override {
        setDialogRunner({});
        while (FileDialogs::hasQueuedChoices())
            static_cast<void>(FileDialogs::save(nullptr, {}, {}, {}, {}));
    }

    test::TempInstallation home;
    test::FakeUserDialogs dialogs;
};

TEST_F(PrintRunnerTest, MissingProjectIsReportedAtStartAndByEveryPrint) {
    ASSERT_TRUE(ReportProjectAvailable()) << "the build lays out the report projects";
    { TMainForm form; }
    EXPECT_TRUE(dialogs.texts().isEmpty());

    QFile::remove(home.path(QStringLiteral("reports/kvn4de.rav")));
    EXPECT_FALSE(ReportProjectAvailable());
    { TMainForm form; }
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Keine Reportdatei gefunden")});

    // A print command without a project says the same and shows nothing.
    dialogs.clear();
    int shown = 0;
    setDialogRunner([&shown](QDialog &) { return ++shown, 0; });
    TTank tank;
    TReportContext context;
    context.Tank = &tank;
    PrintReport(nullptr, QStringLiteral("TANKDE"), context);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Keine Reportdatei gefunden")});
}

TEST_F(PrintRunnerTest, ReportIsShownInThePreviewAndSavedInTheChosenForm) {
    TTank tank;
    tank.Name = QStringLiteral("Wohnzimmer");
    TReportContext context;
    context.Tank = &tank;
    const QString folder = home.path(QStringLiteral("out/"));
    QDir().mkpath(folder);
    struct Saved {
        QString chosen;
        int filter;
        QString file;
        QByteArray start;
    };
    // A name without an extension takes the chosen filter's.
    const Saved saves[] = {
        {folder + "blatt", 1, folder + "blatt.pdf", "%PDF"},
        {folder + "blatt.html", 1, folder + "blatt.html", ""},
        {folder + "blatt", 3, folder + "blatt.odt", "PK"},
        {folder + "blatt", 4, folder + "blatt.txt", ""},
        {QString(), 1, QString(), ""}, // cancelled
    };
    QStringList titles;
    QList<bool> results;
    setDialogRunner([&](QDialog &dialog) {
        auto *preview = dynamic_cast<TReportPreview *>(&dialog);
        EXPECT_NE(preview, nullptr);
        if (!preview)
            return 0;
        titles << preview->windowTitle();
        for (const Saved &s : saves) {
            FileDialogs::queueChoice({s.chosen, s.filter});
            results << preview->saveAs();
        }
        return 0;
    });
    PrintReport(nullptr, QStringLiteral("TANKDE"), context);
    ASSERT_EQ(titles.size(), 1);
    EXPECT_TRUE(titles[0].startsWith(QStringLiteral("Druckvorschau - ")))
        << titles[0].toStdString();
    EXPECT_EQ(results, (QList<bool>{true, true, true, true, false}));
    for (const Saved &s : saves) {
        if (s.file.isEmpty())
            continue;
        SCOPED_TRACE(s.file.toStdString());
        const QByteArray bytes = test::fileBytes(s.file);
        EXPECT_TRUE(bytes.startsWith(s.start));
        if (s.file.endsWith(QStringLiteral(".txt")) || s.file.endsWith(QStringLiteral(".html"))) {
            EXPECT_TRUE(QString::fromUtf8(bytes).contains(QStringLiteral("Wohnzimmer")));
        }
        if (s.file.endsWith(QStringLiteral(".html"))) {
            EXPECT_TRUE(bytes.contains("<html")) << bytes.left(200).toStdString();
        }
    }
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
}

} // namespace
