#include "common/daynumber.h"
#include "document/tankitems.h"
#include "settings/settings.h"
#include "support/testenvironment.h"
#include "tankwindow/controllerimport.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace korvane;

namespace {

TEST(ControllerImportTest, ReadsExactlyTheExportedReadings) {
    const QString text = QStringLiteral("Datum;Zeit;pH;Temperatur;Leitwert\r\n"
                                        "14.12.2026;12:00;6,85;25.3;410\r\n"
                                        "# Sensor gewechselt\r\n"
                                        "\r\n"
                                        "2026-12-15\t07:30:15\t\t24,9\t\r\n"
                                        "15.12.2026;08:00;sieben;25;400\r\n"
                                        "16.12.2026;25:00;7;25;400\r\n"
                                        "16.12.2026;09:00;;;\r\n"
                                        "32.12.2026;09:00;7;25;400\r\n"
                                        "16.12.2026;09:00;7;25;400;1\r\n");
    const ControllerExport parsed = ParseControllerExport(text);
    ASSERT_EQ(parsed.readings.size(), 2u);
    const ControllerReading &first = parsed.readings[0];
    EXPECT_EQ(first.when, QDateTime(QDate(2026, 12, 14), QTime(12, 0)));
    EXPECT_EQ(first.ph, 6.85);
    EXPECT_EQ(first.temperature, 25.3);
    EXPECT_EQ(first.conductivity, 410.0);
    const ControllerReading &second = parsed.readings[1];
    EXPECT_EQ(second.when, QDateTime(QDate(2026, 12, 15), QTime(7, 30, 15)));
    EXPECT_FALSE(second.ph.has_value()) << "not measured stays unmeasured";
    EXPECT_EQ(second.temperature, 24.9);
    EXPECT_FALSE(second.conductivity.has_value());
    // A word for a value, an impossible time, no value at all, an impossible
    // date, a field too many.
    EXPECT_EQ(parsed.refusedLines, (QList<int>{6, 7, 8, 9, 10}));
}

TEST(ControllerImportTest, ListTextAndEventCarryTheReadingIntoTheMatchingSlots) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const ControllerReading reading{QDateTime(QDate(2026, 12, 14), QTime(12, 5)), 6.85, 25.3,
                                    std::nullopt};
    EXPECT_EQ(ControllerReadingText(reading),
              QString::fromUtf8("Messung vom 14.12.2026-12:05 : pH: 6,85, T: 25,30°C, LW: - µS"));
    QLocale::setDefault(previous);

    TSettings settings;
    for (auto &m : settings.MSettings)
        m.kind = -1;
    settings.MSettings[0].kind = 1;  // temperature
    settings.MSettings[3].kind = 0;  // pH
    settings.MSettings[7].kind = 0;  // a second pH slot
    settings.MSettings[9].kind = 4;  // conductivity: not measured
    settings.MSettings[12].kind = 2; // KH: the controller has none
    const auto event = ControllerReadingEvent(reading, settings);
    EXPECT_EQ(event->Name, QStringLiteral("Messung Aqcontrol"));
    EXPECT_EQ(event->Remark, QStringLiteral("Automatische Messung"));
    EXPECT_EQ(dateOf(event->Date), QDate(2026, 12, 14));
    EXPECT_EQ(timeOf(event->Time), QTime(12, 5));
    EXPECT_EQ(event->Values[0], static_cast<float>(25.3));
    EXPECT_EQ(event->Values[3], static_cast<float>(6.85));
    EXPECT_EQ(event->Values[7], static_cast<float>(6.85));
    for (const int slot : {1, 2, 9, 12, 99})
        EXPECT_EQ(event->Values[static_cast<std::size_t>(slot)], NotMeasured) << slot;
}

} // namespace
