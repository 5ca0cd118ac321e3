#include "common/windows1252.h"
#include "document/tankitems.h"
#include "settings/defaultcaptions.h"
#include "settings/settings.h"
#include "settings/settingstext.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <gtest/gtest.h>

namespace korvane {
namespace {

QString defaultSource() {
    QFile file(QStringLiteral(KORVANE_TEST_FIXTURES "/../../tools/defaultsettings/defaults.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

bool fitsCodePage(const QString &text) {
    return fromWindows1252(toWindows1252(text)) == text;
}

TEST(DefaultSettings, ShipWhatAKeeperNeedsOutOfTheBox) {
    TSettings s;
    QString error;
    ASSERT_TRUE(ReadSettingsText(defaultSource(), s, &error)) << error.toStdString();

    EXPECT_EQ(s.CostAccountIndex, 100);
    EXPECT_EQ(s.EventimagesIndex, 100);
    EXPECT_EQ(s.UserEventIndex, 100);
    EXPECT_EQ(s.EventimagesWidth, 15);
    EXPECT_GT(s.PreviewDays, 0);
    EXPECT_TRUE(s.UseSystemCurrency);

    // Standard event kinds: ids 0..16 at their own positions, each described.
    ASSERT_GE(s.ESettings->Count(), 17);
    QSet<QString> shortCaptions;
    for (int id = 0; id <= 16; ++id) {
        const TUsereventItem &kind = s.ESettings->Items(id);
        EXPECT_EQ(kind.EventIndex, id);
        EXPECT_EQ(s.ESettings->IndexOfKind(id), id);
        EXPECT_FALSE(kind.Caption.isEmpty()) << id;
        EXPECT_FALSE(kind.ShortCaption.isEmpty()) << id;
        EXPECT_TRUE(kind.EventImageIndex >= 0 && kind.EventImageIndex <= 16) << id;
        EXPECT_TRUE(fitsCodePage(kind.Caption + kind.ShortCaption + kind.UnitCaption)) << id;
        shortCaptions.insert(kind.ShortCaption);
    }
    EXPECT_EQ(shortCaptions.size(), 17);
    EXPECT_EQ(s.ESettings->Items(0).Caption, "Wasserwechsel");
    for (int id : {4, 5, 6})
        EXPECT_TRUE(s.ESettings->Items(id).HasValue) << "stock arrivals carry a count";

    // Accounts: at least 15, fish, plants and invertebrates first, unique numbers.
    ASSERT_GE(s.CostAccounts->Count(), 15);
    QSet<int> numbers;
    for (int i = 0; i < s.CostAccounts->Count(); ++i) {
        const TCostAccountItem &account = s.CostAccounts->Items(i);
        if (i < 3) {
            EXPECT_EQ(account.AccountIndex, i);
        }
        EXPECT_FALSE(account.Caption.isEmpty());
        EXPECT_FALSE(account.Inuse);
        EXPECT_LT(account.AccountIndex, s.CostAccountIndex);
        EXPECT_TRUE(fitsCodePage(account.Caption + account.Comment));
        numbers.insert(account.AccountIndex);
    }
    EXPECT_EQ(numbers.size(), s.CostAccounts->Count());
    EXPECT_GE(s.CostAccounts->IndexOfAccount(3), 0);

    // The fourteen water values in slots 0..13 with sensible ranges and colours.
    QSet<std::uint32_t> colours;
    for (int k = 0; k <= 13; ++k) {
        const MeasurementDefinition &m = s.MSettings[static_cast<std::size_t>(k)];
        EXPECT_EQ(m.kind, k);
        EXPECT_FALSE(m.Caption.isEmpty()) << k;
        EXPECT_FALSE(m.ShortCaption.isEmpty()) << k;
        EXPECT_LT(m.Minvalue, m.Maxvalue) << k;
        EXPECT_GE(m.Minvalue, 0) << k;
        EXPECT_TRUE(fitsCodePage(m.Caption + m.UnitCaption)) << k;
        colours.insert(m.Color);
    }
    EXPECT_EQ(colours.size(), 14);
    EXPECT_EQ(s.MSettings[1].UnitCaption, s.TempUnitText);
    EXPECT_EQ(s.MSettings[2].UnitCaption, s.KHUnitText);
    EXPECT_EQ(s.MSettings[3].UnitCaption, s.GHUnitText);
    EXPECT_EQ(s.MSettings[0].Minvalue, 6.5L);
    EXPECT_EQ(s.MSettings[1].Minvalue, 24.0L);
    EXPECT_EQ(s.MSettings[20].kind, -1);
    EXPECT_EQ(s.MSettings[100].Caption, "Calc CO2");
    EXPECT_EQ(s.MSettings[100].kind, 13);
}

TEST(DefaultSettings, TypicalFreshWaterLiesInsideEveryShippedRange) {
    TSettings s;
    ASSERT_TRUE(ReadSettingsText(defaultSource(), s));
    // Healthy water of a community tank at 25 °C, in the units the ranges
    // are given in: a range in another unit than its caption says flags it.
    const struct {
        int slot;
        const char *unit;
        long double value;
    } cases[] = {
        {0, "", 7.0L},        {1, "°C", 25.0L},     {2, "dKH", 6.0L},   {3, "dGH", 9.0L},
        {4, "µS/cm", 400.0L}, {5, "g/cm³", 0.997L}, {6, "mg/l", 8.0L},  {7, "mg/l", 0.1L},
        {8, "mg/l", 0.0L},    {9, "mg/l", 10.0L},   {10, "mg/l", 0.5L}, {11, "mg/l", 0.0L},
        {12, "mg/l", 0.0L},   {13, "mg/l", 20.0L},
    };
    for (const auto &c : cases) {
        const MeasurementDefinition &m = s.MSettings[static_cast<std::size_t>(c.slot)];
        SCOPED_TRACE(m.Caption.toStdString());
        EXPECT_EQ(m.UnitCaption, QString::fromUtf8(c.unit));
        EXPECT_LE(m.Minvalue, c.value);
        EXPECT_GE(m.Maxvalue, c.value);
    }
}

TEST(DefaultSettings, TextFormValuesAndColours) {
    TSettings s;
    ASSERT_TRUE(ReadSettingsText("# comment\n[Settings]\nPreviewDays = 3\nEPrice=0.25\n"
                                 "Currency = CHF\n\n[Measurement 7]\nkind = 7\n"
                                 "Minvalue = 0.05\nColor = #112233\n",
                                 s));
    EXPECT_EQ(s.PreviewDays, 3);
    EXPECT_EQ(s.EPrice, 0.25);
    EXPECT_EQ(s.Currency, "CHF");
    EXPECT_EQ(s.MSettings[7].Minvalue, 0.05L); // full extended precision
    EXPECT_EQ(s.MSettings[7].Color, 0x00332211u);
    EXPECT_EQ(s.MSettings[6].kind, -1);
}

TEST(DefaultSettings, MistakesInTheTextNameTheirLine) {
    const struct {
        const char *text;
        const char *error;
    } cases[] = {
        {"[Settings]\nPreviewDay = 3\n", "line 2: unknown setting PreviewDay"},
        {"[Settings]\nShowHints = ja\n", "line 2: not a boolean: ja"},
        {"[Settings]\nPreviewDays = sieben\n", "line 2: not a whole number: sieben"},
        {"[Measurement 101]\n", "line 1: no measurement slot 101"},
        {"[Measurement 1]\nMinvalue = 1,5\n", "line 2: not a number: 1,5"},
        {"[Measurement 1]\nColor = red\n", "line 2: not a colour #RRGGBB: red"},
        {"[EventKind 1]\n", "line 1: event kind 1 out of order"},
        {"[Account 4]\n[Account 4]\n", "line 2: account 4 twice"},
        {"PreviewDays = 3\n", "line 1: value outside a section"},
        {"[Sonstiges]\n", "line 1: unknown section [Sonstiges]"},
        {"[Settings 2]\n", "line 1: section [Settings 2] with a wrong number"},
    };
    for (const auto &c : cases) {
        TSettings s;
        QString error;
        EXPECT_FALSE(ReadSettingsText(QString::fromUtf8(c.text), s, &error)) << c.text;
        EXPECT_EQ(error, QString::fromUtf8(c.error));
    }
}

// Stands in for a language pack: knows the default captions' context only.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override {
        if (qstrcmp(context, "DefaultSettings") != 0)
            return {};
        return QStringLiteral("EN ") + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

TEST(DefaultCaptions, EveryWordOfTheShippedDefaultsCanBeTranslated) {
    // Symbols and units read the same in every language.
    const QStringList neutral = {
        QStringLiteral("pH"),    QStringLiteral("KH"),    QStringLiteral("GH"),
        QStringLiteral("°C"),    QStringLiteral("dKH"),   QStringLiteral("dGH"),
        QStringLiteral("µS/cm"), QStringLiteral("g/cm³"), QStringLiteral("mg/l"),
        QStringLiteral("l"),     QStringLiteral("ml"),    QStringLiteral("O2"),
        QStringLiteral("Fe"),    QStringLiteral("NO2"),   QStringLiteral("NO3"),
        QStringLiteral("PO4"),   QStringLiteral("NH4"),   QStringLiteral("Cu"),
        QStringLiteral("CO2")};
    static const QRegularExpression line(
        QStringLiteral(R"(^(?:Caption|ShortCaption|UnitCaption|Comment) = (.+)$)"),
        QRegularExpression::MultilineOption);
    int seen = 0;
    for (auto it = line.globalMatch(defaultSource()); it.hasNext(); ++seen) {
        const QString text = it.next().captured(1);
        EXPECT_TRUE(IsDefaultCaption(text) || neutral.contains(text))
            << "not translatable: " << text.toStdString();
    }
    EXPECT_GT(seen, 0);
}

TEST(DefaultCaptions, APackRenamesTheDefaultsButNotTheKeepersOwnNames) {
    TSettings settings;
    QString error;
    ASSERT_TRUE(ReadSettingsText(defaultSource(), settings, &error)) << error.toStdString();
    settings.MSettings[2].Caption = QStringLiteral("Meine KH");      // the keeper's own
    settings.ESettings->Items(1).Caption = QStringLiteral("Filter"); // the keeper's own

    // Without a pack nothing changes.
    EXPECT_FALSE(TranslateDefaultCaptions(settings));
    EXPECT_EQ(settings.MSettings[9].Caption, QStringLiteral("Nitrat"));

    MarkingTranslator pack;
    QCoreApplication::installTranslator(&pack);
    const bool changed = TranslateDefaultCaptions(settings);
    QCoreApplication::removeTranslator(&pack);

    EXPECT_TRUE(changed);
    EXPECT_EQ(settings.MSettings[9].Caption, QStringLiteral("EN Nitrat"));
    EXPECT_EQ(settings.MSettings[9].ShortCaption, QStringLiteral("NO3"));
    EXPECT_EQ(settings.MSettings[2].Caption, QStringLiteral("Meine KH"));
    EXPECT_EQ(settings.ESettings->Items(0).Caption, QStringLiteral("EN Wasserwechsel"));
    EXPECT_EQ(settings.ESettings->Items(0).ShortCaption, QStringLiteral("EN WW"));
    EXPECT_EQ(settings.ESettings->Items(4).UnitCaption, QStringLiteral("EN Stück"));
    EXPECT_EQ(settings.ESettings->Items(1).Caption, QStringLiteral("Filter"));
    EXPECT_EQ(settings.CostAccounts->Items(0).Caption, QStringLiteral("EN Fische"));
    EXPECT_EQ(settings.CostAccounts->Items(0).Comment,
              QStringLiteral("EN Kauf und Verkauf von Fischen"));

    // A second run finds nothing left to rename.
    QCoreApplication::installTranslator(&pack);
    EXPECT_FALSE(TranslateDefaultCaptions(settings));
    QCoreApplication::removeTranslator(&pack);
}

} // namespace
} // namespace korvane
