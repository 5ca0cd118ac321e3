/*
 * Runs the installed korvane4-cli with the calc command as a separate process and checks its exit
 * code, standard output and standard error. Results must print with a decimal point while the
 * labels stay German. Bad arguments end with code 2 and an impossible request with code 1, both
 * with nothing on standard output. The --list output must name every calculator with its options.
 */
#include "support/testenvironment.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Exit code and both streams of one CLI run; exitCode stays -1 when the process did not finish.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Waits up to 30 seconds; on a timeout the run is returned unchanged, so the tests then fail on
// exit code -1 and empty output.
CliRun calc(const QStringList &arguments) {
    QProcess cli;
    cli.start(QStringLiteral(KORVANE_TEST_INSTALLATION "/korvane4-cli"),
              QStringList{QStringLiteral("calc")} + arguments);
    CliRun run;
    if (!cli.waitForFinished(30000))
        return run;
    run.exitCode = cli.exitCode();
    run.out = QString::fromUtf8(cli.readAllStandardOutput());
    run.err = QString::fromUtf8(cli.readAllStandardError());
    return run;
}

// Each case gives the arguments and the whole expected standard output, so any extra line or
// different rounding fails.
TEST(CliCalc, PrintsResultsWithAPoint) {
    struct Case {
        QStringList arguments;
        const char *out;
    } cases[] = {
        {{"co2", "--ph", "7", "--kh", "10"}, "28.1\n"},
        {{"co2", "--kh", "10", "--ph", "6.0"}, "281.4\n"},
        {{"co2", "--ph", "8", "--kh", "10"}, "2.8\n"},
        {{"bubbles", "--litres", "120", "--kh", "6"}, "14\n"},
        {{"bubbles", "--litres", "75", "--kh", "5"}, "8\n"},
        {{"hardness", "--tap", "10", "--osmosis", "0.1", "--target", "4"},
         "Mischungsverhältnis\t1 : 1.54\nAusgangswasser\t23.64\nOsmosewasser\t36.36\n"},
        {{"hardness", "--tap", "10", "--osmosis", "15", "--target", "10", "--amount", "80"},
         "Mischungsverhältnis\t1 : 0\nAusgangswasser\t80.00\nOsmosewasser\t0\n"},
        {{"conductivity", "--tap", "600", "--osmosis", "100", "--target", "200"},
         "Mischungsverhältnis\t1 : 4.00\nAusgangswasser\t12.00\nOsmosewasser\t48.00\n"},
    };
    for (const Case &c : cases) {
        const CliRun run = calc(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments.join(' ').toStdString() << run.err.toStdString();
        EXPECT_EQ(run.out, QString::fromUtf8(c.out)) << c.arguments.join(' ').toStdString();
    }
}

TEST(CliCalc, BadArgumentsEndWithTwoAndNoResult) {
    // In order: no calculator, an unknown one, a missing option, a comma decimal, an option
    // without value, a repeated option, an unknown option, positional values, negative litres,
    // negative KH, pH above 14, negative amount, and nan.
    const QStringList cases[] = {
        {},
        {"salt"},
        {"co2", "--ph", "7"},
        {"co2", "--ph", "7,0", "--kh", "10"},
        {"co2", "--ph", "7", "--kh"},
        {"co2", "--ph", "7", "--ph", "7", "--kh", "10"},
        {"co2", "--ph", "7", "--kh", "10", "--gh", "3"},
        {"co2", "7", "10"},
        {"bubbles", "--litres", "-5", "--kh", "6"},
        {"co2", "--ph", "7", "--kh", "-1"},
        {"co2", "--ph", "14.5", "--kh", "10"},
        {"conductivity", "--tap", "600", "--osmosis", "100", "--target", "200", "--amount", "-60"},
        {"hardness", "--tap", "10", "--osmosis", "0.1", "--target", "nan"},
    };
    for (const QStringList &arguments : cases) {
        const CliRun run = calc(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
}

// A target above both waters cannot be mixed; this ends with code 1, not 2, and standard error
// names the broken condition.
TEST(CliCalc, ImpossibleMixIsRefusedWithTheConditions) {
    const CliRun run = calc({"hardness", "--tap", "10", "--osmosis", "0.1", "--target", "12"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Nicht möglich"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Soll-Härte > Härte Osmosewasser")));
}

TEST(CliCalc, ListNamesEveryCalculatorWithItsOptions) {
    const CliRun run = calc({"--list"});
    EXPECT_EQ(run.exitCode, 0);
    // Only prefixes are matched for some calculators, so their remaining options may change
    // without failing this test.
    for (const char *line : {"calc co2 --ph PH --kh KH", "calc bubbles --litres LITRES --kh KH",
                             "calc hardness --tap TAP --osmosis OSMOSIS --target TARGET "
                             "[--amount AMOUNT]",
                             "calc conductivity --tap TAP"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(run.out.contains(QStringLiteral("(Vorgabe 60)")));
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
        const CliRun run = calc(c.arguments);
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
        const CliRun run = calc(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << c.arguments.join(' ').toStdString();
    }
}

TEST(CliCalcTools, ListedWithTheirOptions) {
    const CliRun run = calc({"--list"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char *line :
         {"calc matfilter --litres LITRES [--turnovers TURNOVERS] [--speed SPEED] [--side SIDE]",
          "calc volume-rectangle --a A --b B --height HEIGHT [--substrate SUBSTRATE]",
          "calc volume-panorama --p1 P1", "calc volume-delta --d1 D1",
          "calc tempmix --warm WARM --cold COLD --target TARGET [--amount AMOUNT]"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(line))) << line;
}

} // namespace
