/*
 * Tests the operations of a tank document: the defaults of a new tank, species totals, taking over
 * event symbols, display names, the water-value check that asks through scripted dialogs, stock
 * events recorded into the day's event, and preparing a new tank from the program settings.
 * TankOperations sets a German default locale, since the expected texts use decimal commas, and
 * restores the C locale afterwards. It also fills the document's own settings with kinds 0..16
 * captioned "Art n", so each test can see which kind was applied. All fixtures derive from
 * DocumentTest, so program settings changed here are reset after each test.
 */
#include "common/daynumber.h"
#include "documenttesting.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

using Mark = UserDialogs::WaterValueRow::Mark;

class TankOperations : public DocumentTest {
protected:
    TankOperations() {
        // Formatted values such as "7,50 pH" depend on this locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Kinds 0..16 in the document's own settings, as the program ships them.
        for (int i = 0; i < 17; ++i) {
            TUsereventItem &kind = tank.BackupSettings.ESettings->Add();
            kind.EventIndex = i;
            kind.Caption = QStringLiteral("Art %1").arg(i);
            kind.EventImageIndex = i;
        }
    }
    ~TankOperations() override { QLocale::setDefault(QLocale::c()); }

    TTank tank;
};

// The Date must be no earlier than the day taken before construction. No list of the new document
// holds any entry.
TEST_F(TankOperations, NewDocumentDefaults) {
    const double before = currentDayNumber();
    TTank fresh;
    EXPECT_EQ(fresh.Name, "UNBENANNT");
    EXPECT_EQ(fresh.Waterchange, 14);
    EXPECT_EQ(fresh.ROValue, 4.0);
    EXPECT_TRUE(fresh.Calcschedules);
    EXPECT_TRUE(fresh.ROCalcWaterUsage);
    EXPECT_FALSE(fresh.Useappsettings);
    EXPECT_GE(fresh.Date, before);
    EXPECT_EQ(fresh.Fishdata.Count() + fresh.Plantdata.Count() + fresh.Invertdata.Count() +
                  fresh.Eventdata.Count() + fresh.Imagelist.Count() + fresh.EventImages.Count() +
                  fresh.Filters.Count() + fresh.Incomedata.Count() + fresh.Expensedata.Count() +
                  fresh.Scheduledata.Count(),
              0);
    // The effective settings follow the switch at once.
    EXPECT_EQ(&fresh.Settings(), &fresh.BackupSettings);
    // Settings() returns BackupSettings while Useappsettings is false and the program settings
    // once it is true, checked at each call.
    fresh.Useappsettings = true;
    EXPECT_EQ(&fresh.Settings(), &AppSettings());
}

TEST_F(TankOperations, SpeciesTotals) {
    EXPECT_EQ(tank.Plantdata.TotalCount(), 0);
    EXPECT_EQ(tank.Plantdata.TotalLength(), 0);
    // Twelve plants of length 10 count toward the number and value (12 * 0.5 = 6), but the list's
    // length total stays 0 for them.
    TStockListItem &plants = tank.Plantdata.Add(std::make_unique<TFPIItem>(1)).StockList.Add();
    plants.pQty = 12;
    plants.pLength = 10;
    plants.pPrice = 0.5;
    EXPECT_EQ(tank.Plantdata.TotalCount(), 12);
    EXPECT_EQ(tank.Plantdata.TotalLength(), 0);
    EXPECT_EQ(tank.Plantdata.TotalValue(), 6);

    // Fish: length 2*3 + 10*1 = 16, value 2*4 + 10*0.5 = 13, count 2 + 10 = 12.
    TFPIItem &fish = tank.Fishdata.Add(std::make_unique<TFPIItem>(0));
    TStockListItem &a = fish.StockList.Add();
    a.mQty = 2;
    a.mLength = 3;
    a.mPrice = 4;
    TStockListItem &b = fish.StockList.Add();
    b.jQty = 10;
    b.jLength = 1;
    b.jPrice = 0.5;
    EXPECT_EQ(tank.Fishdata.TotalCount(), 12);
    EXPECT_EQ(tank.Fishdata.TotalLength(), 16);
    EXPECT_EQ(tank.Fishdata.TotalValue(), 13);
}

// Nothing is taken while EventimagesIndex (102) is not above LastImageIndex (102). At 103 both
// settings images are copied and LastImageIndex follows, so a second call adds nothing.
TEST_F(TankOperations, TakeOverEventSymbolsOnlyAfterNewSymbols) {
    TSettings &settings = tank.BackupSettings;
    settings.EventimagesIndex = 102;
    settings.Imagelist->Add().ImageIndex = 101;
    settings.Imagelist->Add().ImageIndex = 102;
    tank.LastImageIndex = 102;
    tank.TakeOverEventSymbols();
    EXPECT_EQ(tank.EventImages.Count(), 0);

    settings.EventimagesIndex = 103;
    tank.TakeOverEventSymbols();
    EXPECT_EQ(tank.EventImages.Count(), 2);
    EXPECT_EQ(tank.LastImageIndex, 103);
    tank.TakeOverEventSymbols();
    EXPECT_EQ(tank.EventImages.Count(), 2);

    // Raising the index again appends both images once more rather than replacing them, giving 4
    // entries with 102 last.
    settings.EventimagesIndex = 104;
    tank.TakeOverEventSymbols();
    ASSERT_EQ(tank.EventImages.Count(), 4);
    EXPECT_EQ(tank.EventImages[3].ImageIndex, 102);
}

// Mode 0 prefers the Latin name and mode 1 the common name. Modes 2 and 3 join both, with the
// second in parentheses. When one name is empty, the other is shown alone without parentheses.
TEST_F(TankOperations, DisplayNameByNameMode) {
    struct Case {
        int mode;
        const char *lat, *com, *expected;
    };
    const Case cases[] = {
        {0, "Danio rerio", "Zebrabärbling", "Danio rerio"},
        {0, "", "Zebrabärbling", "Zebrabärbling"},
        {1, "Danio rerio", "Zebrabärbling", "Zebrabärbling"},
        {1, "Danio rerio", "", "Danio rerio"},
        {2, "Danio rerio", "Zebrabärbling", "Danio rerio (Zebrabärbling)"},
        {2, "Danio rerio", "", "Danio rerio"},
        {2, "", "Zebrabärbling", "Zebrabärbling"},
        {3, "Danio rerio", "Zebrabärbling", "Zebrabärbling (Danio rerio)"},
        {3, "", "Zebrabärbling", "Zebrabärbling"},
        {3, "Danio rerio", "", "Danio rerio"},
    };
    for (const Case &c : cases) {
        tank.BackupSettings.NameSettings = c.mode;
        TFPIItem species(0);
        species.LatName = QString::fromUtf8(c.lat);
        species.ComName = QString::fromUtf8(c.com);
        EXPECT_EQ(tank.DisplayName(species), QString::fromUtf8(c.expected)) << c.mode;
    }
}

// Slots 0 to 3 hold the kinds 0 to 3, and slot 6 is a second temperature. The ranges are in the
// tank's own settings, while the unit captions and temperature unit used in the question rows come
// from the program settings.
class WaterValueCheck : public TankOperations {
protected:
    WaterValueCheck() {
        TSettings &s = tank.BackupSettings;
        for (auto &d : s.MSettings)
            d.kind = -1;
        s.MSettings[0].kind = 0;
        s.MSettings[1].kind = 1;
        s.MSettings[2].kind = 2;
        s.MSettings[3].kind = 3;
        s.MSettings[6].kind = 1; // the highest slot of a kind is the one compared
        s.CheckPH = s.CheckTemp = s.CheckKH = s.CheckGH = true;
        AppSettings().MSettings[0].UnitCaption = "pH";
        AppSettings().MSettings[6].UnitCaption = "°F";
        AppSettings().TempUnit = 1;

        species.LatName = "Paracheirodon innesi";
        // Keep ranges for pH 6-7, temperature 24-26 and GH 5-12; KH has none.
        species.wvKEEP[0] = {6.0L, 7.0L, 0};
        species.wvKEEP[1] = {24, 26, 1};
        species.wvKEEP[3] = {5, 12, 3};
    }
    // Adds one event at the end of the list with a single slot measured; its other slots stay not
    // measured.
    void measure(int slot, long double value, double date = 45000) {
        TEventItem &event = tank.Eventdata.Add();
        event.Date = date;
        event.Values[static_cast<std::size_t>(slot)] = value;
    }
    TFPIItem species{0};
};

// With every check off, even pH 9 passes.
TEST_F(WaterValueCheck, NoQuestionWhenNothingIsCheckedOrNoRangeIsGiven) {
    measure(0, 9.0L);
    TSettings &s = tank.BackupSettings;
    s.CheckPH = s.CheckTemp = s.CheckKH = s.CheckGH = false;
    EXPECT_TRUE(tank.CheckWaterValues(species));

    s.CheckPH = s.CheckTemp = s.CheckKH = s.CheckGH = true;
    // A range whose Min is 0 counts as not given, so the check passes.
    TFPIItem noRanges(0);
    noRanges.wvKEEP[0] = {0, 7.0L, 0}; // one bound missing: no range
    EXPECT_TRUE(tank.CheckWaterValues(noRanges));

    // Bounds included; the last event in list order counts, not the latest date.
    measure(0, 7.0L, 44000);
    measure(6, 26, 44000);
    EXPECT_TRUE(tank.CheckWaterValues(species));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The last pH event, 7.5, deviates from 6-7, while 25 degrees in slot 6 fits. KH is unchecked, and
// GH is checked but has no measurement, which gives the two text-only rows.
TEST_F(WaterValueCheck, DeviationAsksAndNoKeepsTheSpeciesOut) {
    measure(0, 6.5L);
    measure(6, 25);
    measure(0, 7.5L);
    tank.BackupSettings.CheckKH = false;

    // Answering No keeps the species out; exactly one question is recorded.
    dialogs.answerNext(UserDialogs::Answer::No);
    EXPECT_FALSE(tank.CheckWaterValues(species));
    ASSERT_EQ(dialogs.waterValueQuestions().size(), 1);
    const auto &q = dialogs.waterValueQuestions().first();
    EXPECT_EQ(q.caption, "Wasserwerte");
    EXPECT_EQ(q.text, "Die Wasserwerte im Zielaquarium weichen von den Bedürfnissen dieses "
                      "Tieres ab:");
    EXPECT_EQ(q.speciesLabel + q.speciesName, "Tierart: Paracheirodon innesi");
    EXPECT_EQ(q.question, "Soll dieses Tier dennoch in dieses Aquarium gesetzt werden?");
    EXPECT_EQ(q.noText, "&NEIN");
    ASSERT_EQ(q.rows.size(), 4);
    struct Row {
        const char *label, *aquarium, *species;
        Mark mark;
    };
    // 25 degrees shows as 77,00 °F and the range 24-26 as 75,20 - 78,80 °F, converted to the
    // program's temperature unit.
    const Row expected[] = {
        {"pH", "7,50 pH", "6,00 - 7,00 pH", Mark::Deviates},
        {"Temperatur", "77,00 °F", "75,20 - 78,80 °F", Mark::Fits},
        {"KH", "KEIN CHECK", "", Mark::None},
        {"GH", "KEINE DATEN", "", Mark::None},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q.rows[i].label, QString::fromUtf8(expected[i].label));
        EXPECT_EQ(q.rows[i].aquarium, QString::fromUtf8(expected[i].aquarium));
        EXPECT_EQ(q.rows[i].species, QString::fromUtf8(expected[i].species));
        EXPECT_EQ(q.rows[i].mark, expected[i].mark) << i;
    }

    // The same deviation answered Yes lets the species in.
    dialogs.answerNext(UserDialogs::Answer::Yes);
    EXPECT_TRUE(tank.CheckWaterValues(species));
}

// A fish with 1 male, 2 females, 3 juveniles and one picture, and a plant entry with 4 plants and
// no picture.
class StockEvents : public TankOperations {
protected:
    StockEvents() {
        fish.LatName = "Betta splendens";
        fish.ComName = "Kampffisch";
        fish.Imagelist.Add().Jpeg = jpegBytes(Qt::red);
        TStockListItem &stock = fish.StockList.Add();
        stock.mQty = 1;
        stock.fQty = 2;
        stock.jQty = 3;
        plant.LatName = "Anubias nana";
        plant.StockList.Add().pQty = 4;
    }
    TFPIItem fish{0};
    TFPIItem plant{1};
};

TEST_F(StockEvents, SameDayGoesIntoOneEventTheNextDayIntoANewOne) {
    // A species without stock records nothing.
    TFPIItem empty(0);
    tank.RecordStockEvent(empty, "nichts");
    EXPECT_EQ(tank.Eventdata.Count(), 0);

    // Both records fall on the same day and go into one event dated today, with a time of day
    // between 0 and 1. The fish uses kind 4 and the plant kind 5. Each comment lists the counts by
    // class, an empty line and the given text, joined by CRLF, and Value is the total count. Only
    // the fish's picture is copied into the event.
    tank.RecordStockEvent(fish, "vom Händler");
    tank.RecordStockEvent(plant, "Topf");
    ASSERT_EQ(tank.Eventdata.Count(), 1);
    const TEventItem &today = tank.Eventdata[0];
    EXPECT_EQ(today.Date, todayDayNumber());
    EXPECT_GT(today.Time, 0.0);
    EXPECT_LT(today.Time, 1.0);
    ASSERT_EQ(today.UserEvents.Count(), 2);
    EXPECT_EQ(today.Imagelist.Count(), 1);

    const TUsereventItem &fishEvent = today.UserEvents[0];
    EXPECT_EQ(fishEvent.EventIndex, 4);
    EXPECT_EQ(fishEvent.Caption, "Art 4");
    EXPECT_EQ(fishEvent.EventImageIndex, 4);
    EXPECT_EQ(fishEvent.Comment, "1 Männchen\r\n2 Weibchen\r\n3 Jungtiere\r\n\r\nvom Händler");
    EXPECT_EQ(fishEvent.Latname, "Betta splendens");
    EXPECT_EQ(fishEvent.Comname, "Kampffisch");
    EXPECT_EQ(fishEvent.Value, 6);
    const TUsereventItem &plantEvent = today.UserEvents[1];
    EXPECT_EQ(plantEvent.EventIndex, 5);
    EXPECT_EQ(plantEvent.Comment, "4 Pflanzen\r\n\r\nTopf");
    EXPECT_EQ(plantEvent.Value, 4);

    // The next day opens a new event.
    tank.Eventdata[0].Date = todayDayNumber() - 1;
    tank.RecordStockEvent(fish, "");
    ASSERT_EQ(tank.Eventdata.Count(), 2);
    EXPECT_EQ(tank.Eventdata[1].Date, todayDayNumber());
    EXPECT_EQ(tank.Eventdata[1].Imagelist.Count(), 1);
}

TEST_F(StockEvents, StockChangesDescribedOrNot) {
    // With true the comment holds the names, "Gelöscht:", the counts and the text, and Value is
    // the stock count 6 rather than the 99 passed in. With false the comment is only the text and
    // the value passed is kept. All three records fall on the same day and share one event.
    tank.RecordStockChange(fish, true, "Krankheit", 11, 99);
    tank.RecordStockChange(plant, false, "verschenkt", 15, 2.5L);
    // Kind 77 has no entry, so EventIndex keeps 77 and the caption stays empty.
    tank.RecordStockChange(plant, false, "unbekannte Art", 77, 1);
    ASSERT_EQ(tank.Eventdata.Count(), 1);
    const TUsereventlist &events = tank.Eventdata[0].UserEvents;
    ASSERT_EQ(events.Count(), 3);
    EXPECT_EQ(events[0].EventIndex, 11);
    EXPECT_EQ(events[0].Caption, "Art 11");
    EXPECT_EQ(events[0].Comment, "Betta splendens\r\nKampffisch\r\nGelöscht:\r\n1 Männchen\r\n"
                                 "2 Weibchen\r\n3 Jungtiere\r\n\r\nKrankheit");
    EXPECT_EQ(events[0].Value, 6);
    EXPECT_EQ(events[0].Soldamount, 0);
    EXPECT_EQ(events[1].Comment, "verschenkt");
    EXPECT_EQ(events[1].Value, 2.5L);
    EXPECT_EQ(events[1].Latname, "Anubias nana");
    EXPECT_EQ(events[2].EventIndex, 77);
    EXPECT_TRUE(events[2].Caption.isEmpty());
}

// Program-setting slots feed WaterValues by kind. Slots 3 and 7 are both pH, and slot 3's range
// 6.5-7.5 is the one taken. Kind 13 fills WaterValues[13], and WaterValues[5] keeps its preset
// because no slot has kind 5.
TEST_F(TankOperations, NewTankTakesRangesAndSymbolsFromTheProgramSettings) {
    TSettings &app = AppSettings();
    for (auto &d : app.MSettings)
        d.kind = -1;
    app.MSettings[3] = {0, "pH", "pH", "", 6.5L, 7.5L, 0};
    app.MSettings[7] = {0, "pH 2", "pH", "", 1, 2, 0};
    app.MSettings[4] = {13, "CO2", "CO2", "mg/l", 10, 30, 0};
    app.Currency = "Taler";
    app.UseSystemCurrency = false;
    app.EventimagesIndex = 101;
    app.Imagelist->Add().ImageIndex = 101;
    app.ESettings->Add().Caption = "Wasserwechsel";

    TTank fresh;
    fresh.WaterValues[5] = {1, 2, 0};
    // The new tank also takes the currency, the kinds and the event symbols from the program
    // settings, and LastImageIndex follows EventimagesIndex 101.
    PrepareNewTank(fresh, "Becken 2");
    EXPECT_EQ(fresh.Name, "Becken 2");
    EXPECT_TRUE(fresh.Useappsettings);
    EXPECT_EQ(fresh.WaterValues[0], (TRangeItem{6.5L, 7.5L, 0}));
    EXPECT_EQ(fresh.WaterValues[13], (TRangeItem{10, 30, 0}));
    EXPECT_EQ(fresh.WaterValues[5], (TRangeItem{1, 2, 0}));
    EXPECT_EQ(fresh.BackupSettings.Currency, "Taler");
    EXPECT_EQ(fresh.BackupSettings.ESettings->Count(), 1);
    EXPECT_EQ(fresh.EventImages.Count(), 1);
    EXPECT_EQ(fresh.LastImageIndex, 101);
}

} // namespace
} // namespace korvane::test
