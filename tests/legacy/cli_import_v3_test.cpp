/*
 * Runs the command-line program as a child process against a temporary installation, first to
 * import a crafted version 3 aquarium file and then to check what it refuses. The fixture saves a
 * settings file with two measurement slots and the event kinds that OldConversionTest registers.
 * Each test then calls run(), which fills output and errors for the checks that follow. A
 * successful import is verified by running the same program again with the events and dump
 * commands on the written file.
 */
#include "oldconversiontesting.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

class CliImportV3 : public OldConversionTest {
protected:
    // Installation settings with the user event kinds of the fixture and
    // two measurement slots.
    CliImportV3() {
        // Copies the application settings so that the event kinds added by OldConversionTest are
        // saved too; their captions are what the events command prints later.
        TSettings settings;
        settings.Assign(AppSettings());
        // Every slot is cleared first, so only the two slots set below are defined.
        for (auto &d : settings.MSettings)
            d.kind = -1;
        settings.MSettings[0] = {0, "pH", "pH", "", 6.5L, 7.5L, 0};
        // The short names pH and Temp become the keys in the events output, e.g. pH=7.20 for the
        // stored old value 7.2.
        settings.MSettings[1] = {1, "Temperatur", "Temp", "°C", 24, 27, 0};
        EXPECT_EQ(settings.SaveToFile(installation.path("data/korvane.cfg")), SaveResult::Saved);
    }

    // Runs the program with args, waits for it to end and returns its exit code; output and errors
    // keep the text of this latest run only.
    int run(const QStringList &args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removing both display variables keeps the child from reaching a graphical session.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // KORVANE_HOME points the child at the temporary installation, where the constructor saved
        // the settings file.
        env.insert(QStringLiteral("KORVANE_HOME"), installation.folder());
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(KORVANE_TEST_INSTALLATION "/korvane4-cli"), args);
        // A child still running after 60 seconds fails this expectation, but the test goes on and
        // reads whatever was produced.
        EXPECT_TRUE(cli.waitForFinished(60000)) << cli.errorString().toStdString();
        output = QString::fromUtf8(cli.readAllStandardOutput());
        // Standard output is decoded as UTF-8 and standard error in the local 8-bit encoding.
        errors = QString::fromLocal8Bit(cli.readAllStandardError());
        return cli.exitCode();
    }

    QString output;
    QString errors;
};

TEST_F(CliImportV3, ImportedFileShowsTheOldValues) {
    // Mapping files outside the program folder, named on the command line.
    writeMappingFiles("v3/");
    // The mapping files sit in the v3/ subfolder and are handed to the import by the --accounts
    // and --events options below.
    const QString maps = installation.path("v3/");
    const QString oldFile = writeOldFile(craftedOldTank());
    const QString newFile = installation.path("Wohnzimmer.kvn");

    ASSERT_EQ(run({"import-v3", oldFile, newFile, "--accounts", maps + "oldacc.dat", "--events",
                   maps + "oldevnt.dat"}),
              0)
        << errors.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    EXPECT_EQ(output, "written: " + newFile + "\n");

    ASSERT_EQ(run({"events", newFile}), 0) << errors.toStdString();
    // Three lines for the three old events: the water change, the sale and the record with own
    // events.
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << output.toStdString();
    // The water change was stored at EventDay + 0.75, and 0.75 of a day is 18:00.
    EXPECT_TRUE(lines[0].startsWith("2004-08-09\t18:00\tWasserwechsel\t"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("\tpH=7.20\tTemp=25.40\t")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith("\tevent=Wasserwechsel")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith("\tevent=Verkauft")) << lines[1].toStdString();

    ASSERT_EQ(run({"dump", newFile}), 0) << errors.toStdString();
    // Each pair ties a value of the crafted tank to its dump attribute: Soldamount comes from the
    // sale, Wateramount and ROWateramount from the water change, Text from the second cost,
    // Caption from the second appointment and Comment from own event 7.
    const std::pair<const char *, const char *> attributes[] = {
        {"Name", "Wohnzimmer"},  {"LatName", "Poecilia reticulata"},
        {"Soldamount", "15.75"}, {"Wateramount", "80"},
        {"Text", "Verkauf"},     {"Caption", "Urlaub"},
        {"ROWateramount", "20"}, {"Comment", "Eisen nachgelegt"},
    };
    for (const auto &[name, value] : attributes) {
        const QString attribute = QStringLiteral("ItemName=\"%1\" IsNull=\"0\">%2</Attribute>")
                                      .arg(QString::fromUtf8(name), QString::fromUtf8(value));
        EXPECT_TRUE(output.contains(attribute)) << name;
    }
}

TEST_F(CliImportV3, RefusedFilesAndArguments) {
    writeMappingFiles();
    // The complete file, so that kaputt.kvn can be written as its bytes without the last 40.
    const QByteArray whole = WriteVersion3Tank(WithItemCount(craftedOldTank()));
    TOldTank newer = minimalOldTank();
    newer.Version = 46;
    newer.Header = QStringLiteral("KV46");
    writeFileBytes(installation.path("kaputt.kvn"), whole.left(whole.size() - 40));
    writeFileBytes(installation.path("neuer.kvn"), WriteVersion3Tank(newer));
    const QString oldFile = writeOldFile(craftedOldTank());
    const QString target = installation.path("ziel.kvn");

    struct Case {
        const char *name;
        QStringList args;
        int exit;
        const char *message;
    };
    // Exit code 1 marks a file that could not be imported, 2 a refused command line; message only
    // has to be contained in the error text.
    const Case cases[] = {
        {"damaged",
         {installation.path("kaputt.kvn"), target},
         1,
         "Import der Datei aus Version 3 ist fehlgeschlagen"},
        {"too new",
         {installation.path("neuer.kvn"), target},
         1,
         "This is a new fileversion. Please update Korvane\n"
         "Import der Datei aus Version 3 ist fehlgeschlagen"},
        {"missing", {installation.path("fehlt.kvn"), target}, 1, "wurde nicht gefunden"},
        {"one file", {oldFile}, 2, "usage:"},
        {"option without value", {oldFile, target, "--accounts"}, 2, "usage:"},
        {"unknown option", {oldFile, target, "--force"}, 2, "usage:"},
        {"over the old file", {oldFile, oldFile}, 2, "must not be the old file"},
    };
    // Taken once, so each case can check that the old file is left byte for byte unchanged.
    const QByteArray oldBytes = fileBytes(oldFile);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(run(QStringList{"import-v3"} + c.args), c.exit);
        EXPECT_TRUE(errors.contains(QString::fromUtf8(c.message))) << errors.toStdString();
        // No case may leave a target file behind, not even a partly written one.
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_EQ(fileBytes(oldFile), oldBytes);
    }
}

} // namespace
} // namespace korvane::test
