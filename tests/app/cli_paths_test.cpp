/*
 * Runs the command-line program with the paths argument against a temporary installation and no
 * display settings, then checks the exact key=value lines it prints.
 */
#include "support/testenvironment.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

// The command-line companion prints the values of the installation it is
// pointed at, without any display.
TEST(CliPaths, PrintsTheValuesOfTheInstallation) {
    korvane::test::TempInstallation installation;
    installation.writeFile(QStringLiteral("korvane4.EN"), "any");
    installation.writeFile(QStringLiteral("korvane.ini"), "[Mainform]\n");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With every display variable removed, the run only succeeds if the program needs no window
    // system.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("KORVANE_HOME"), installation.folder());
    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral(KORVANE_TEST_INSTALLATION "/korvane4-cli"), {QStringLiteral("paths")});
    ASSERT_TRUE(cli.waitForFinished(30000)) << cli.errorString().toStdString();
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();

    const QString root = installation.folder();
    // Because the English pack file is present, the language is 1 and the templates come from
    // template/en/.
    const QString expected = QStringLiteral("ProgramFolder=%1\n"
                                            "DataFolder=%1data/\n"
                                            "IniFolder=%1data/\n"
                                            "TemplateFolder=%1template/en/\n"
                                            "FishImageFolder=%1fishimg/\n"
                                            "PlantImageFolder=%1plantimg/\n"
                                            "InvertImageFolder=%1invertimg/\n"
                                            "SettingsFileName=%1data/korvane.cfg\n"
                                            "ScheduleFileName=%1data/schedule.cfg\n"
                                            "Language=1\n")
                                 .arg(root);
    EXPECT_EQ(QString::fromUtf8(cli.readAllStandardOutput()), expected);
    // The run also moves the leftover korvane.ini into data/.
    EXPECT_TRUE(installation.exists(QStringLiteral("data/korvane.ini")));
}
