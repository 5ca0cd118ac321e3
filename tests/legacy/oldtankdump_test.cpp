/*
 * Checks the text dump of version-3 tank files. OldTankFields flattens a tank into name/value
 * pairs, and the korvane4-cli "dump-v3" command prints them as tab-separated lines. The sample
 * tank has an item with an extra value, a name with control characters and an emptied link, so the
 * expectations cover escaping, one-based indices, skipped empty entries and per-item value counts.
 * The command test runs the real executable in a temporary installation and checks exit code,
 * output and error text for an intact, a truncated and a newer file.
 */
#include "legacy/oldtankdump.h"
#include "support/testenvironment.h"
#include "support/version3writer.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

// Returns the value of the first field with that name; "<fehlt>" stands for a missing field so the
// table can expect absence as a plain string.
QString valueOf(const QList<QPair<QString, QString>> &fields, const QString &name) {
    for (const auto &[n, v] : fields)
        if (n == name)
            return v;
    return QStringLiteral("<fehlt>");
}

TOldTank sampleWithItems() {
    TOldTank tank = SampleVersion3Tank(45);
    // Tab, CRLF and backslash in the name test that the dump escapes them, which keeps each dump
    // line to a single tab.
    tank.Name = "Becken\tmit\r\nUmbruch\\";
    tank.Items = {SampleVersion3Item(0, 45), SampleVersion3Item(3, 20)};
    tank.Items[1].Values[2] = 7.25f;
    tank.Items[0].Links[4] = {"", ""};
    return WithItemCount(tank);
}

TEST(Version3Dump, FieldsOfTankAndItems) {
    const auto fields = OldTankFields(sampleWithItems());
    // Indices in field names are one-based: Items[1] is the first item, and Values[2] set above
    // appears as Values[3]. The link emptied at index 4 is the missing Links[5].
    const struct {
        const char *name;
        const char *value;
    } cases[] = {
        {"Header", "KV45"},
        {"Name", "Becken\\tmit\\r\\nUmbruch\\\\"},
        {"Date", "2000-01-01 06:00:00"},
        {"Volume", "240.5"},
        {"WaterRanges[1].Min", "6.5"},
        {"WaterRanges[8].Max", "21.5"},
        {"Filters[20].EPower", "29"},
        {"Pumps[1].Name", "Pumpe0"},
        {"Lights[3].ChangeMonths", "8"},
        {"Consumers[100].HoursPerDay", "100.5"},
        {"Costs[2].AmountText", "-3.20"},
        {"Appointments[3].Weekday", "5"},
        {"Picture", "20"},
        {"Items[1].LatName", "Paracheirodon innesi"},
        {"Items[1].SaleAmount", "12.5"},
        {"Items[1].Values[100]", "99.5"},
        {"Items[1].Links", "100"},
        {"Items[1].Links[4].Target", "http://x/3"},
        {"Items[1].Links[5].Target", "<fehlt>"}, // empty entries are left out
        {"Items[1].Literature[100].Caption", "Buch 99"},
        {"Items[2].ValueCount", "13"},
        {"Items[2].Values[3]", "7.25"},
        {"Items[2].Values[14]", "<fehlt>"},
        {"Items[2].OwnEvents[11].Value", "Wert 10"},
        {"Items[3].Tag", "<fehlt>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(valueOf(fields, c.name).toStdString(), c.value) << c.name;
    // 102 bytes, every third one set.
    EXPECT_TRUE(valueOf(fields, "StatsChoices").startsWith("010000010000"));
    EXPECT_EQ(valueOf(fields, "StatsChoices").size(), 204);
    // Names are unique, so a support request can quote any line.
    QSet<QString> names;
    // Duplicate names would make valueOf return only the first match, hiding a later field.
    for (const auto &[name, value] : fields) {
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
    }
}

class Version3DumpCommand : public ::testing::Test {
protected:
    // Removes DISPLAY and points KORVANE_HOME at the temporary folder so the command runs headless
    // against the test installation. It waits up to 60 seconds, then returns the exit code with
    // stdout read as UTF-8 and stderr in the local encoding.
    int run(const QStringList &args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("KORVANE_HOME"), installation.folder());
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(KORVANE_TEST_INSTALLATION "/korvane4-cli"), args);
        EXPECT_TRUE(cli.waitForFinished(60000)) << cli.errorString().toStdString();
        output = QString::fromUtf8(cli.readAllStandardOutput());
        errors = QString::fromLocal8Bit(cli.readAllStandardError());
        return cli.exitCode();
    }

    TempInstallation installation;
    QString output;
    QString errors;
};

TEST_F(Version3DumpCommand, PrintsLinesAndRefusesDamagedOrNewerFiles) {
    const QByteArray whole = WriteVersion3Tank(sampleWithItems());
    TOldTank newer = SampleVersion3Tank(45);
    newer.Header = "KV46";
    // A truncated file still prints every field up to the damaged item and then exits with 1; a
    // newer header prints nothing and exits with 1.
    const struct {
        const char *name;
        QByteArray bytes;
        int exitCode;
        const char *lastLinePrefix; // null: no output
        const char *error;
    } cases[] = {
        {"whole file", whole, 0, "Items[2].Picture\t", nullptr},
        {"cut inside the second item", whole.left(whole.size() - 100), 1, "Items[1].Picture\t",
         "ist beschädigt"},
        {"version 46", WriteVersion3Tank(newer), 1, nullptr,
         "This is a new fileversion. Please update Korvane"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = installation.path("alt.kvn");
        writeFileBytes(file, c.bytes);
        EXPECT_EQ(run({"dump-v3", file}), c.exitCode) << errors.toStdString();
        if (c.lastLinePrefix) {
            const QStringList lines = output.split('\n', Qt::SkipEmptyParts);
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_EQ(lines.first(), "Header\tKV45");
            EXPECT_TRUE(lines.last().startsWith(c.lastLinePrefix)) << lines.last().toStdString();
            // Exactly one tab per line, which holds only because values escape their tabs.
            for (const QString &line : lines)
                EXPECT_EQ(line.count('\t'), 1) << line.toStdString();
        } else {
            EXPECT_TRUE(output.isEmpty());
        }
        if (c.error)
            EXPECT_TRUE(errors.contains(QString::fromUtf8(c.error))) << errors.toStdString();
        else
            EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    }
    // Without a file argument the command exits with 2.
    EXPECT_EQ(run({"dump-v3"}), 2);
}

} // namespace
} // namespace korvane::test
