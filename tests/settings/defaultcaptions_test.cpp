#include "document/tankitems.h"
#include "settings/defaultcaptions.h"
#include "settings/settings.h"
#include "settings/settingstext.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>

namespace korvane {
namespace {

QString defaultSource() {
    QFile file(QStringLiteral(KORVANE_TEST_FIXTURES "/../../tools/defaultsettings/defaults.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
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
