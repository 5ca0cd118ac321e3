/*
 * A German-locale aquarium fixture for the report tests. The constructor resets the global program
 * settings and fills four measurement slots and the "€" currency. It copies those settings into
 * the tank's own settings, adds two cost accounts there and points the report context at the tank.
 * Tests add events with addEvent, then call run to open a named feed and collect its rows, and
 * value or text to read a named column of a row. The destructor puts back the C locale and the
 * default settings, so a later test does not inherit the German setup.
 */
#pragma once

// A small aquarium for the report tests: German locale, the program
// settings in °C/cm/litres with "€", four measurement kinds, two accounts.
#include "common/daynumber.h"
#include "document/tank.h"
#include "reports/reportcontext.h"
#include "reports/reportfeed.h"
#include "settings/appsettings.h"
#include "settings/settings.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

namespace korvane::test {

// Turns a calendar date and optional time into the day number that tank and event dates hold, so
// tests can write dates as year, month and day.
inline double day(int y, int m, int d, int hour = 0, int minute = 0) {
    return toDayNumber(QDate(y, m, d), QTime(hour, minute));
}

class ReportTest : public ::testing::Test {
protected:
    // context is declared before feeds, so it is built before feeds receives it; context.Tank is
    // only set at the end of this body.
    ReportTest() : feeds(context) {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        resetAppSettings();
        TSettings &app = AppSettings();
        app.UseSystemCurrency = false;
        app.Currency = QStringLiteral("€");
        // The nitrate slot (3) and its kind (9) differ, while the other three slots use kinds
        // equal to their slot.
        define(0, 0, "pH", "pH", "");
        define(1, 1, "Temperatur", "Temp", "°C");
        define(2, 2, "Karbonathärte", "KH", "dKH");
        define(3, 9, "Nitrat", "NO3", "mg/l");
        app.UpdateUnitTexts();

        // The tank reads its own BackupSettings rather than the program settings, so the copy and
        // the accounts added to it are what the feeds see.
        tank.Useappsettings = false;
        tank.BackupSettings.Assign(app);
        // Cleared first so the copy holds exactly accounts 1 and 2, whatever the program settings
        // carried.
        tank.BackupSettings.CostAccounts->Clear();
        for (const auto &[number, caption] : {std::pair{1, "Futter"}, std::pair{2, "Technik"}}) {
            TCostAccountItem &a = tank.BackupSettings.CostAccounts->Add();
            a.AccountIndex = number;
            a.Caption = QString::fromUtf8(caption);
        }
        tank.BackupSettings.UpdateUnitTexts();
        tank.Name = QStringLiteral("Wohnzimmer");
        tank.Number = 7;
        tank.Date = day(2024, 3, 1);
        tank.Width = 100;
        tank.Height = 50;
        tank.Depth = 40;
        tank.Volume = 200;
        context.Tank = &tank;
    }
    ~ReportTest() override {
        QLocale::setDefault(QLocale::c());
        resetAppSettings();
    }

    static void define(int slot, int kind, const char *caption, const char *shortCaption,
                       const char *unit) {
        // Writes straight into the global settings, which is why the constructor and destructor
        // both reset them.
        MeasurementDefinition &d = AppSettings().MSettings[static_cast<std::size_t>(slot)];
        d.kind = kind;
        d.Caption = QString::fromUtf8(caption);
        d.ShortCaption = QString::fromUtf8(shortCaption);
        d.UnitCaption = QString::fromUtf8(unit);
    }

    // Returns the new event so a test can set further fields before running a feed.
    TEventItem &addEvent(double date, const QString &remark = {}) {
        TEventItem &e = tank.Eventdata.Add();
        e.Date = date;
        e.Name = QStringLiteral("Ereignis");
        e.Remark = remark;
        return e;
    }

    // Opens the feed and fetches every row: (values, printed) per row.
    std::vector<std::pair<FeedRow, bool>> run(const char *name) {
        // Only a valid-looking name is checked; the row list is read after open(), and validRow
        // tells whether a fetched row is printed.
        ReportFeed *f = feed(name);
        f->open();
        std::vector<std::pair<FeedRow, bool>> rows;
        for (int i = 0; i < f->rowCount(); ++i) {
            FeedRow row = f->row(i);
            rows.emplace_back(row, f->validRow(i));
        }
        return rows;
    }

    ReportFeed *feed(const char *name) {
        ReportFeed *f = feeds.feed(QString::fromLatin1(name));
        // The feed name goes into the failure message, and the test goes on after a failed lookup.
        EXPECT_NE(f, nullptr) << name;
        return f;
    }

    // The value of a named column in a row.
    FeedValue value(const char *feedName, const FeedRow &row, const char *column) {
        // A negative index from columnIndex or an index past the row's end yields
        // FeedValue::null() rather than an out-of-range access.
        const int i = feed(feedName)->columnIndex(QString::fromLatin1(column));
        EXPECT_GE(i, 0) << column;
        return i >= 0 && i < row.size() ? row.at(i) : FeedValue::null();
    }
    QString text(const char *feedName, const FeedRow &row, const char *column) {
        return value(feedName, row, column).Text;
    }

    TTank tank;
    TReportContext context;
    ReportFeeds feeds;
};

} // namespace korvane::test
