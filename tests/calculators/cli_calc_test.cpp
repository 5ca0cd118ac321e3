#include "support/testenvironment.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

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
    for (const char *line : {"calc co2 --ph PH --kh KH", "calc bubbles --litres LITRES --kh KH",
                             "calc hardness --tap TAP --osmosis OSMOSIS --target TARGET "
                             "[--amount AMOUNT]",
                             "calc conductivity --tap TAP"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(run.out.contains(QStringLiteral("(Vorgabe 60)")));
}

} // namespace
