/*
 * Runs korvane4-cli calc for the mat filter, tank volume and temperature mix calculators as a
 * separate process and compares exit code, standard output and standard error. Successful runs
 * must print the exact tab-separated lines with a decimal point. Refused runs must print nothing
 * on standard output, a message on standard error, and end with 2 for malformed input or 1 when
 * the values cannot be mixed. --list must show each of these calculators with its options.
 */
#include "support/testenvironment.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// A run longer than 30 seconds returns exit code -1 with empty streams.
ToolRun calcTool(const QStringList &arguments) {
    QProcess cli;
    cli.start(QStringLiteral(KORVANE_TEST_INSTALLATION "/korvane4-cli"),
              QStringList{QStringLiteral("calc")} + arguments);
    ToolRun run;
    if (!cli.waitForFinished(30000))
        return run;
    run.exitCode = cli.exitCode();
    run.out = QString::fromUtf8(cli.readAllStandardOutput());
    run.err = QString::fromUtf8(cli.readAllStandardError());
    return run;
}

TEST(CliCalcTools, PrintsResultsWithAPoint) {
    struct Case {
        QStringList arguments;
        const char *out;
    } cases[] = {
        {{"matfilter", "--litres", "2000"}, "Pumpleistung\t2000\nFläche\t3333\nMaß\t40 x 83 cm\n"},
        {{"matfilter", "--litres", "2000", "--speed", "0", "--side", "0"},
         "Pumpleistung\t2000\nFläche\t0\nMaß\t0x0 cm\n"},
        {{"matfilter", "--litres", "2000", "--turnovers", "1.5", "--speed", "5", "--side", "0"},
         "Pumpleistung\t3000\nFläche\t10000\nMaß\t100 x 100 cm\n"},
        {{"volume-rectangle", "--a", "40", "--b", "120", "--height", "60", "--substrate", "6"},
         "Volumen\t288.00\nNetto\t259.20\n"},
        {{"volume-panorama", "--p1", "150", "--p2", "60", "--p3", "110", "--height", "60"},
         "Volumen\t516.00\nNetto\t516.00\n"},
        {{"volume-delta", "--d1", "87", "--d2", "120", "--d3", "20", "--height", "60",
          "--substrate", "6"},
         "Volumen\t371.07\nNetto\t333.96\n"},
        {{"volume-rectangle", "--a", "40", "--b", "120", "--height", "5", "--substrate", "6"},
         "Volumen\t24.00\nNetto\t0.00\n"},
        {{"tempmix", "--warm", "59", "--cold", "11", "--target", "24"},
         "Mischungsverhältnis\t1:2.7\nWarmwasser\t54\nKaltwasser\t146\n"},
        {{"tempmix", "--warm", "24", "--cold", "11", "--target", "24", "--amount", "80"},
         "Mischungsverhältnis\t1:0.0\nWarmwasser\t80\nKaltwasser\t0\n"},
    };
    for (const Case &c : cases) {
        const ToolRun run = calcTool(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments.join(' ').toStdString() << run.err.toStdString();
        EXPECT_EQ(run.out, QString::fromUtf8(c.out)) << c.arguments.join(' ').toStdString();
    }
}

TEST(CliCalcTools, RefusesWhatCannotBeComputed) {
    struct Case {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{"matfilter"}, 2},
        {{"matfilter", "--litres", "-1"}, 2},
        {{"volume-rectangle", "--a", "40", "--b", "-120", "--height", "60"}, 2},
        {{"volume-delta", "--d1", "87", "--d2", "120", "--height", "60"}, 2},
        {{"tempmix", "--warm", "59.5", "--cold", "11", "--target", "24"}, 2},
        {{"tempmix", "--warm", "59", "--cold", "24", "--target", "24"}, 1},
        {{"tempmix", "--warm", "20", "--cold", "11", "--target", "24"}, 1},
    };
    for (const Case &c : cases) {
        const ToolRun run = calcTool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << c.arguments.join(' ').toStdString();
    }
}

TEST(CliCalcTools, ListedWithTheirOptions) {
    const ToolRun run = calcTool({"--list"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char *line :
         {"calc matfilter --litres LITRES [--turnovers TURNOVERS] [--speed SPEED] [--side SIDE]",
          "calc volume-rectangle --a A --b B --height HEIGHT [--substrate SUBSTRATE]",
          "calc volume-panorama --p1 P1", "calc volume-delta --d1 D1",
          "calc tempmix --warm WARM --cold COLD --target TARGET [--amount AMOUNT]"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(line))) << line;
}

} // namespace
