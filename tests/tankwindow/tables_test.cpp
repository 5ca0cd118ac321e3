/*
 * Tests that the tank tables and the export sheet built from them have the expected cell texts and
 * styles. The tables cover measurements, fish, plant and invertebrate stock, and income and
 * expense. The fixture fixes a German locale and the tank's own units, currency and accounts, then
 * restores the C locale and application settings when it is destroyed. Each test fills the tank,
 * builds a TextTable with BuildTankTable or BuildExportSheet and flattens it with textsOf. A whole
 * table is then compared in one check, and styles are checked cell by cell. The export test
 * rebuilds single tables and checks that the sheet stacks them cell for cell.
 */
#include "common/daynumber.h"
#include "document/tank.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "support/fakeuserdialogs.h"
#include "tankwindow/tables.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

using Rows = std::vector<QStringList>;

// Reads every cell row by row, so a whole table compares against a literal list of rows; styles
// are not part of the result and are checked separately.
Rows textsOf(const TextTable &table) {
    Rows rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table.columnCount(); ++c)
            row << table.text(r, c);
        rows.push_back(row);
    }
    return rows;
}

// Gives the day number for a calendar date with no time part, the form the tables print as
// dd.MM.yyyy.
double day(int y, int m, int d) {
    return toDayNumber(QDate(y, m, d));
}

// A small aquarium with its own settings: pH, temperature (shown in °F) and
// KH, lengths in inches, currency "EUR", two accounts; events out of order,
// two fish species, a plant, an invertebrate and some money.
class TablesTest : public ::testing::Test {
protected:
    // The German locale is why the expected texts use comma decimals and dotted dates such as
    // "15.12.2026". The application settings are reset here and in the destructor, so one test's
    // changes never reach another.
    TablesTest() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        resetAppSettings();
        tank.Useappsettings = false;
        TSettings &s = tank.BackupSettings;
        // The pH definition has an empty unit, which is why its column header reads "pH-Wert []".
        s.MSettings[0] = {0, "pH-Wert", "pH", "", 6.5L, 7.5L, 0};
        s.MSettings[1] = {1, "Temperatur", "Temp", "°C", 24, 26, 0};
        s.MSettings[2] = {2, "Karbonathärte", "KH", "dKH", 4, 8, 0};
        // With TempUnit 1 the temperature column shows °F: a stored 25 (°C) becomes 25 × 9/5 + 32
        // = 77, printed "77,000".
        s.TempUnit = 1;
        // With LengthUnit 1, lengths are shown in inches: 2.54 becomes "1,00", 5.08 becomes "2,00"
        // and 25.4 becomes "10,00".
        s.LengthUnit = 1;
        s.Currency = QStringLiteral("EUR");
        s.UseSystemCurrency = false;
        s.UpdateUnitTexts();
        s.CurrencyText = QStringLiteral("EUR");
        // Only accounts 3 and 5 exist; the costs test also books to account 9, which has no
        // caption and so shows "UNBEKANNT".
        for (const auto &[number, caption] : {std::pair{3, "Fische"}, std::pair{5, "Technik"}}) {
            TCostAccountItem &account = s.CostAccounts->Add();
            account.AccountIndex = number;
            account.Caption = QString::fromLatin1(caption);
        }
        tank.Name = QStringLiteral("Wohnzimmer");
    }
    // Restores the C locale so later tests do not format numbers and dates the German way.
    ~TablesTest() override {
        QLocale::setDefault(QLocale::c());
        resetAppSettings();
    }

    // Sets only the listed value slots, and each slot is cast to size_t to index Values. Every
    // other slot keeps what a new event holds, and such slots print as empty cells.
    TEventItem &addEvent(double date, double time, std::vector<std::pair<int, double>> values) {
        TEventItem &event = tank.Eventdata.Add();
        event.Date = date;
        event.Time = time;
        for (const auto &[slot, value] : values)
            event.Values[std::size_t(slot)] = value;
        return event;
    }

    // The events are added out of date order, with two on 15 Dec at 7:00 and 8:00. The table must
    // list 8:00 before 7:00 and then the 14th. The empty event on the 13th gets no row at all.
    void addMeasurements() {
        addEvent(day(2026, 12, 15), 8 / 24.0, {{1, 25}});
        addEvent(day(2026, 12, 14), 10 / 24.0, {{0, 7.0}, {2, 6}});
        addEvent(day(2026, 12, 13), 0, {}); // nothing measured
        addEvent(day(2026, 12, 15), 7 / 24.0, {{0, 7.5}});
    }

    // The kind given to the TFPIItem constructor is the one used with each list in these tests: 0
    // for fish, 1 for plants and 2 for invertebrates.
    TFPIItem &addSpecies(TFPI &list, int kind, const char *latin, const char *common) {
        TFPIItem &species = list.Add(std::make_unique<TFPIItem>(kind));
        species.LatName = QString::fromUtf8(latin);
        species.ComName = QString::fromUtf8(common);
        return species;
    }

    FakeUserDialogs dialogs;
    TTank tank;
};

TEST_F(TablesTest, MeasurementsNewestFirstConvertedWithMinMaxAndMean) {
    addMeasurements();
    // Copies the stored values before the build, so the last check can prove that building the
    // table writes nothing back into the document.
    const auto storedValues = tank.Eventdata.Items(1).Values;
    const QString co2 = QStringLiteral("Calc CO2 [mg/l]");
    const Rows expected = {
        {"Messwerte", "pH-Wert []", "Temperatur [°F]", "Karbonathärte [dKH]", co2},
        {"15.12.2026", "", "77,000", "", ""},
        {"15.12.2026", "7,500", "", "", ""},
        // 6 × 28.144 × 10^(6 − 7)
        {"14.12.2026", "7,000", "", "6,000", "16,886"},
        {"", "", "", "", ""},
        {"Min", "7,000", "77,000", "6,000", "16,886"},
        {"Max", "7,500", "77,000", "6,000", "16,886"},
        {"Mittelwert", "7,250", "77,000", "6,000", "16,886"},
    };
    const TextTable table = BuildTankTable(tank, TankTable::Measurements);
    EXPECT_EQ(textsOf(table), expected);
    // The header row is bold and data rows are plain.
    EXPECT_EQ(table.style(0, 3), CellStyle::Bold);
    EXPECT_EQ(table.style(1, 0), CellStyle::Plain);
    // The document keeps its order and gets no computed value.
    EXPECT_EQ(tank.Eventdata.Items(0).Time, 8 / 24.0);
    EXPECT_EQ(tank.Eventdata.Items(1).Values, storedValues);
}

// With no events the table still has the blank separator row and the three summary labels, with
// every value cell left empty.
TEST_F(TablesTest, MeasurementsWithoutEventsKeepTheirSummaryRowsEmpty) {
    const Rows expected = {
        {"Messwerte", "pH-Wert []", "Temperatur [°F]", "Karbonathärte [dKH]", "Calc CO2 [mg/l]"},
        {"", "", "", "", ""},
        {"Min", "", "", "", ""},
        {"Max", "", "", "", ""},
        {"Mittelwert", "", "", "", ""},
    };
    EXPECT_EQ(textsOf(BuildTankTable(tank, TankTable::Measurements)), expected);
}

TEST_F(TablesTest, StockTablesHaveOneRowPerEntryShadedBySpecies) {
    // Row texts follow from these values. The total price is 2 × 2.50 + 3 × 3.00 = 14,00 for the
    // first entry and 10 × 0.50 = 5,00 for the second. Ages of 10 and 45 days show as "10 Tage"
    // and "6,4 Woch." (45 / 7), and 730 days shows as "2 J.+0,0 Mon.".
    TFPIItem &guppy = addSpecies(tank.Fishdata, 0, "Poecilia reticulata", "Guppy");
    TStockListItem &first = guppy.StockList.Add();
    first.Date = day(2026, 3, 1);
    first.mQty = 2;
    first.mAge = 10;
    first.mPrice = 2.5;
    first.mLength = 2.54;
    first.fQty = 3;
    first.fAge = 45;
    first.fPrice = 3;
    first.fLength = 5.08;
    first.Origin = QStringLiteral("Zoohandel");
    // Breedstatus 1 shows as "NZ"; entries that leave it unset show "WF".
    first.Breedstatus = 1;
    TStockListItem &second = guppy.StockList.Add();
    second.Date = day(2026, 4, 2);
    second.jQty = 10;
    second.jAge = 730;
    second.jPrice = 0.5;
    TFPIItem &tetra = addSpecies(tank.Fishdata, 0, "Paracheirodon innesi", "Neon");
    tetra.StockList.Add().Date = day(2026, 5, 3);

    const TextTable fish = BuildTankTable(tank, TankTable::Fish);
    const QStringList header = {"Fische",   "Lat. Name",   "Deutscher Name", "Männchen",
                                "Alter",    "Preis [EUR]", "Länge [In]",     "Weibchen",
                                "Alter",    "Preis [EUR]", "Länge [In]",     "Jungtiere",
                                "Alter",    "Preis [EUR]", "Länge [In]",     "Gesamtpreis [EUR]",
                                "Herkunft", "Zuchtst."};
    const Rows expected = {
        header,
        {"01.03.2026", "Poecilia reticulata", "Guppy", "2", "10 Tage", "2,50", "1,00", "3",
         "6,4 Woch.", "3,00", "2,00", "0", "0 Tage", "0,00", "0,00", "14,00", "Zoohandel", "NZ"},
        {"02.04.2026", "Poecilia reticulata", "Guppy", "0", "0 Tage", "0,00", "0,00", "0", "0 Tage",
         "0,00", "0,00", "10", "2 J.+0,0 Mon.", "0,50", "0,00", "5,00", "", "WF"},
        {"03.05.2026", "Paracheirodon innesi", "Neon", "0", "0 Tage", "0,00", "0,00", "0", "0 Tage",
         "0,00", "0,00", "0", "0 Tage", "0,00", "0,00", "0,00", "", "WF"},
    };
    EXPECT_EQ(textsOf(fish), expected);
    // Row 2 is the Guppy's second entry and is shaded, while row 3, the Neon's only entry, is
    // plain: shading follows the species, not the row number.
    EXPECT_EQ(fish.style(0, 17), CellStyle::Bold);
    EXPECT_EQ(fish.style(2, 17), CellStyle::Shaded); // first species
    EXPECT_EQ(fish.style(3, 0), CellStyle::Plain);

    TFPIItem &fern = addSpecies(tank.Plantdata, 1, "Microsorum pteropus", "Javafarn");
    TStockListItem &bunch = fern.StockList.Add();
    bunch.Date = day(2026, 6, 4);
    bunch.pQty = 4;
    bunch.pPrice = 1.25;
    // The plant table has fewer columns, with height instead of length, so 25.4 shows as "10,00"
    // inches. The total is 4 × 1.25 = 5,00, and Plantstatus 4 shows as "Auf Holz".
    bunch.pLength = 25.4;
    bunch.Plantstatus = 4;
    const Rows plants = {{"Pflanzen", "Lat. Name", "Deutscher Name", "Pflanzen", "Preis [EUR]",
                          "Höhe [In]", "Gesamtpreis [EUR]", "Herkunft", "Art"},
                         {"04.06.2026", "Microsorum pteropus", "Javafarn", "4", "1,25", "10,00",
                          "5,00", "", "Auf Holz"}};
    EXPECT_EQ(textsOf(BuildTankTable(tank, TankTable::Plants)), plants);

    // The invertebrate quantity set through jQty lands in column 11, the same column the fish
    // table uses for young animals.
    addSpecies(tank.Invertdata, 2, "Neocaridina davidi", "Garnele").StockList.Add().jQty = 7;
    const TextTable inverts = BuildTankTable(tank, TankTable::Invertebrates);
    ASSERT_EQ(inverts.rowCount(), 2);
    EXPECT_EQ(inverts.text(0, 0), QStringLiteral("Wirbellose"));
    EXPECT_EQ(inverts.text(0, 1), QStringLiteral("Lat. Name"));
    EXPECT_EQ(inverts.text(1, 11), QStringLiteral("7"));
}

TEST_F(TablesTest, IncomeAndExpenseFillTheirColumnsIndependentlyLastEntryFirst) {
    // The incomes are added oldest first, and the table must show them newest first. Account 9 has
    // no caption and shows as "UNBEKANNT".
    const struct {
        double date;
        double amount;
        int account;
    } incomes[] = {{day(2026, 1, 5), 12.5, 3}, {day(2026, 2, 6), 3, 9}, {day(2026, 3, 7), 40, 5}};
    for (const auto &i : incomes) {
        TCostItem &item = tank.Incomedata.Add();
        item.Date = i.date;
        item.Amount = i.amount;
        item.AccountIndex = i.account;
    }
    TCostItem &expense = tank.Expensedata.Add();
    expense.Date = day(2026, 4, 8);
    expense.Amount = 99.99L;
    expense.AccountIndex = 5;

    // The fourth column holds 15 spaces in the second header row and separates the income block
    // from the expense block.
    const QString spacer(15, QLatin1Char(' '));
    const Rows expected = {
        {"Einnahmen", "", "", "", "Ausgaben", "", ""},
        {"Datum", "Summe [EUR]", "Konto", spacer, "Datum", "Summe [EUR]", "Konto"},
        {"07.03.2026", "40,00", "Technik", "", "08.04.2026", "99,99", "Technik"},
        {"06.02.2026", "3,00", "UNBEKANNT", "", "", "", ""},
        {"05.01.2026", "12,50", "Fische", "", "", "", ""},
    };
    // The single expense sits beside the newest income in row 2, and the expense columns below it
    // stay empty because each list fills its own rows.
    const TextTable table = BuildTankTable(tank, TankTable::Costs);
    EXPECT_EQ(textsOf(table), expected);
    EXPECT_EQ(table.style(0, 4), CellStyle::Bold);
    // Entries at even positions of their list are shaded.
    EXPECT_EQ(table.style(2, 0), CellStyle::Shaded); // income 2
    // Row 3 holds income index 1, an odd position, so it is plain.
    EXPECT_EQ(table.style(3, 0), CellStyle::Plain);  // income 1
    EXPECT_EQ(table.style(2, 4), CellStyle::Shaded); // expense 0
    EXPECT_EQ(table.style(3, 4), CellStyle::Plain);  // no expense there
}

TEST_F(TablesTest, ExportSheetStacksTheChosenTablesBelowThreeHeaderRows) {
    addMeasurements();
    addSpecies(tank.Fishdata, 0, "Poecilia reticulata", "Guppy").StockList.Add();
    tank.Incomedata.Add().Amount = 1;
    // The export date is passed in rather than read from the clock, so the date row is always
    // "15.12.2026".
    const double today = day(2026, 12, 15);
    const TextTable m = BuildTankTable(tank, TankTable::Measurements);
    const TextTable f = BuildTankTable(tank, TankTable::Fish);
    const TextTable c = BuildTankTable(tank, TankTable::Costs);

    // Each case pairs the chosen tables with the blocks expected on the sheet, in sheet order.
    const struct {
        std::vector<TankTable> chosen;
        std::vector<const TextTable *> blocks;
    } cases[] = {
        {{TankTable::Fish}, {&f}},
        // The order of the blocks is fixed, not the order of the choice.
        {{TankTable::Costs, TankTable::Measurements}, {&m, &c}},
        {{TankTable::Measurements, TankTable::Fish, TankTable::Costs}, {&m, &f, &c}},
    };
    // Layout checked for each case: row 0 holds the tank name, row 1 the export date and row 2
    // stays empty. The blocks start at row 3, and each block is followed by one empty row.
    for (const auto &test : cases) {
        const TextTable sheet = BuildExportSheet(tank, test.chosen, today);
        // The row count tells the cases apart in a failure message.
        SCOPED_TRACE(sheet.rowCount());
        EXPECT_EQ(sheet.text(0, 0), QStringLiteral("Aquarium Name: "));
        EXPECT_EQ(sheet.text(0, 1), QStringLiteral("Wohnzimmer"));
        EXPECT_EQ(sheet.text(1, 0), QStringLiteral("Exportiert am:"));
        EXPECT_EQ(sheet.text(1, 1), QStringLiteral("15.12.2026"));
        // The two header rows use two columns, so the sheet is at least that wide even when every
        // block is narrower.
        int row = 3;
        int columns = 2;
        for (const TextTable *block : test.blocks) {
            for (int r = 0; r < block->rowCount(); ++r)
                for (int col = 0; col < block->columnCount(); ++col) {
                    ASSERT_EQ(sheet.text(row + r, col), block->text(r, col)) << row + r;
                    ASSERT_EQ(sheet.style(row + r, col), block->style(r, col));
                }
            // Skips past the block to the empty row that must follow it.
            row += block->rowCount();
            for (int col = 0; col < sheet.columnCount(); ++col)
                EXPECT_TRUE(sheet.text(row, col).isEmpty()) << "empty row after a block";
            ++row;
            columns = std::max(columns, block->columnCount());
        }
        for (int col = 0; col < sheet.columnCount(); ++col)
            EXPECT_TRUE(sheet.text(2, col).isEmpty());
        // The sheet ends right after the last block's empty row.
        EXPECT_EQ(sheet.rowCount(), row);
        // The sheet width is the widest of 2 and the chosen blocks' column counts.
        EXPECT_EQ(sheet.columnCount(), columns);
    }
}

// A real name gets "_export" appended; an empty name or one of only spaces uses "korvane_export".
TEST_F(TablesTest, ExportBaseNameFallsBackForANamelessTank) {
    const std::pair<const char *, const char *> cases[] = {
        {"Wohnzimmer", "Wohnzimmer_export"}, {"", "korvane_export"}, {"   ", "korvane_export"}};
    for (const auto &[name, expected] : cases) {
        tank.Name = QString::fromUtf8(name);
        EXPECT_EQ(ExportBaseName(tank), QString::fromUtf8(expected)) << name;
    }
}

} // namespace
} // namespace korvane::test
