#pragma once

#include "document/tank.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "support/fakeuserdialogs.h"
#include "tankwindow/statschart.h"

#include <QDate>
#include <QFont>
#include <QLocale>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace korvane::test {

inline const QColor PhColour(0, 0, 255);
inline const QColor KhColour(0, 160, 0);

// A document with its own settings: pH (slot 0), temperature (slot 1) and
// KH (slot 2), the standard user event kinds water change and filter
// cleaning; the program settings have no measurement kinds at all.
class StatsTest : public ::testing::Test {
protected:
    static inline const double Day0 = 45672; // 2025-01-15

    StatsTest() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        resetAppSettings();
        tank.Useappsettings = false;
        TSettings &s = tank.BackupSettings;
        define(0, 0, "pH", "pH", "", 0xFF0000);
        define(1, 1, "Temperatur", "Temp", "°C", 0x0000FF);
        define(2, 2, "Karbonathärte", "KH", "dKH", 0x00A000);
        for (int id = 0; id < 2; ++id) {
            TUsereventItem &kind = s.ESettings->Add();
            kind.EventIndex = id;
            kind.Caption =
                id == 0 ? QStringLiteral("Wasserwechsel") : QStringLiteral("Filterreinigung");
            kind.ShowInStats = id == 0;
            kind.EventImageIndex = id;
        }
        s.UpdateUnitTexts();
        tank.StatsSettings.ChecklistData.fill(true);
        options.Font.setPixelSize(11);
        options.AxisFont.setPixelSize(8);
    }
    ~StatsTest() override {
        QLocale::setDefault(QLocale::c());
        resetAppSettings();
    }

    void define(int slot, int kind, const char *caption, const char *shortCaption, const char *unit,
                std::uint32_t bgr) {
        MeasurementDefinition &d = tank.BackupSettings.MSettings[static_cast<std::size_t>(slot)];
        d.kind = kind;
        d.Caption = QString::fromUtf8(caption);
        d.ShortCaption = QString::fromUtf8(shortCaption);
        d.UnitCaption = QString::fromUtf8(unit);
        d.Color = bgr;
    }

    TEventItem &addEvent(double day, double time,
                         std::initializer_list<std::pair<int, double>> values) {
        TEventItem &event = tank.Eventdata.Add();
        event.Date = day;
        event.Time = time;
        for (const auto &[slot, value] : values)
            event.Values[static_cast<std::size_t>(slot)] = value;
        return event;
    }

    // The whole period, every row as the document's state says.
    StatsChart draw(int boxWidth, int boxHeight) {
        options.Period = StatsPeriodOf(tank, 0, Day0 + 100000, Day0);
        options.Rows = StatsChecklist(tank, options.Period);
        options.Box = QSize(boxWidth, boxHeight);
        return DrawStatsChart(tank, options);
    }

    static bool hasColourNear(const QImage &image, QPoint at, const QColor &colour,
                              int radius = 1) {
        for (int dx = -radius; dx <= radius; ++dx)
            for (int dy = -radius; dy <= radius; ++dy) {
                const QPoint p = at + QPoint(dx, dy);
                if (image.rect().contains(p) && image.pixelColor(p) == colour)
                    return true;
            }
        return false;
    }

    FakeUserDialogs dialogs;
    TTank tank;
    ChartOptions options;
};

} // namespace korvane::test
