/*
 * Checks how a version-3 tank record (TOldTank) is converted into the current TTank document, and
 * how the two mapping files that translate old cost categories and old own events are loaded. Most
 * tests build an old tank from fixture helpers such as craftedOldTank, minimalOldTank and
 * oldEvent, run the conversion with a mapping table, and compare the converted fields as strings.
 * Table-driven tests wrap each case in SCOPED_TRACE so that a failure names its row. The
 * mapping-file tests use the fixture's installation and dialogs members to write input files and
 * to read back the messages shown to the user.
 */
#include "common/daynumber.h"
#include "document/tank.h"
#include "legacy/oldmappings.h"
#include "legacy/oldtank.h"
#include "legacy/oldtankconversion.h"
#include "oldconversiontesting.h"

#include <gtest/gtest.h>

namespace korvane::test {
namespace {

// Renders a value as text so number and string fields can share one Row type. Using 'g' with 12
// significant digits hides float widening noise: 50.2f widened to double is 50.2000007629…, which
// prints as "50.2", and 120.0 prints as "120". This overload casts to double first, so precision
// beyond double is dropped before formatting.
QString n(long double value) {
    return QString::number(static_cast<double>(value), 'g', 12);
}
QString n(double value) {
    return QString::number(value, 'g', 12);
}
// Ints print without any formatting so counts and kinds compare exactly, for example "7" or "-1".
QString n(int value) {
    return QString::number(value);
}
// Fixed words let several flags be joined into one expected string such as "truefalsetrue", so a
// single row checks a whole flag group.
QString b(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// One named comparison; field is the label streamed with a failure so the mismatching row can be
// found in a long table.
struct Row {
    const char *field;
    QString actual;
    QString expected;
};

// Uses EXPECT rather than ASSERT so every mismatching row is reported in one run instead of
// stopping at the first one; converting to std::string makes gtest print both values readably.
void expectRows(const std::vector<Row> &rows) {
    for (const Row &row : rows)
        EXPECT_EQ(row.actual.toStdString(), row.expected.toStdString()) << row.field;
}

// Empty subclass that only gives the TEST_F tests below their own fixture name on top of the
// shared setup.
class OldTankConversion : public OldConversionTest {};

// Tank-level fields of the crafted tank: settings flags, dimensions, reverse-osmosis values, view
// splitter sizes, water ranges, statistics settings and the tank picture.
TEST_F(OldTankConversion, TankDataRangesAndViewState) {
    const TOldTank old = craftedOldTank();
    TTank tank;
    convertFile(old, tank);

    // WaterValues[4] reads "0-0" because only four ranges are set in the crafted tank;
    // ChecklistData[100] stays false because the old file holds no entry at that index, while
    // index 99 still carries over. The statistics window spans the 365 days up to Today.
    expectRows({
        {"Converted", b(tank.Converted), "true"},
        {"Useappsettings", b(tank.Useappsettings), "true"},
        {"Calcschedules", b(tank.Calcschedules), "true"},
        {"Name", tank.Name, "Wohnzimmer"},
        {"Number", n(tank.Number), "7"},
        {"Date", n(tank.Date), n(SetUpDate)},
        {"Volume", n(tank.Volume), "240.5"},
        {"Width", n(tank.Width), "120"},
        {"Height", n(tank.Height), "50.2"},
        {"Depth", n(tank.Depth), "40"},
        {"Notes", tank.Notes, "Eingefahren im Mai"},
        {"ROAvailable", b(tank.ROAvailable), "true"},
        {"ROCalcWaterUsage", b(tank.ROCalcWaterUsage), "true"},
        {"ROValue", n(tank.ROValue), "3"},
        {"ROAmount", n(tank.ROAmount), "100"},
        {"Waterchange", n(tank.Waterchange), "10"},
        {"Lastpage", n(tank.Lastpage), "0"},
        {"FPISplit", n(tank.FPISplit), "150"},
        {"Eventsplit", n(tank.Eventsplit), "150"},
        {"StatsSplit", n(tank.StatsSplit), "150"},
        {"CostSplit", n(tank.CostSplit), "350"},
        {"Ecol1width", n(tank.Ecol1width), "70"},
        {"Ecol2width", n(tank.Ecol2width), "70"},
        {"Ecol3width", n(tank.Ecol3width), "150"},
        {"WaterValues[0]", n(tank.WaterValues[0].Min) + "-" + n(tank.WaterValues[0].Max),
         "6.5-7.5"},
        {"WaterValues[1]", n(tank.WaterValues[1].Min) + "-" + n(tank.WaterValues[1].Max), "24-26"},
        {"WaterValues[2]", n(tank.WaterValues[2].Min) + "-" + n(tank.WaterValues[2].Max), "4-8"},
        {"WaterValues[3]", n(tank.WaterValues[3].Min) + "-" + n(tank.WaterValues[3].Max), "6-12"},
        {"WaterValues kinds",
         n(tank.WaterValues[1].Kind) + n(tank.WaterValues[2].Kind) + n(tank.WaterValues[3].Kind),
         "123"},
        {"WaterValues[4]", n(tank.WaterValues[4].Min) + "-" + n(tank.WaterValues[4].Max), "0-0"},
        {"Stats ShowEvents", b(tank.StatsSettings.ShowEvents), "true"},
        {"Stats ShowMNumbers", b(tank.StatsSettings.ShowMNumbers), "true"},
        {"Stats Startdate", n(tank.StatsSettings.Startdate), n(Today - 365)},
        {"Stats Enddate", n(tank.StatsSettings.Enddate), n(Today)},
        {"Stats choices 0..3",
         b(tank.StatsSettings.ChecklistData[0]) + b(tank.StatsSettings.ChecklistData[1]) +
             b(tank.StatsSettings.ChecklistData[2]) + b(tank.StatsSettings.ChecklistData[3]),
         "truefalsetruefalse"},
        {"Stats choice 99", b(tank.StatsSettings.ChecklistData[99]), "true"},
        {"Stats choice 100 (not in the old file)", b(tank.StatsSettings.ChecklistData[100]),
         "false"},
        {"Imagelist", n(tank.Imagelist.Count()), "1"},
        {"tank picture", b(tank.Imagelist.Count() == 1 && tank.Imagelist[0].Jpeg == old.Picture),
         "true"},
    });
}

// Each species list gets exactly one entry with one stock batch; the rows check names, keeping
// flags, water ranges, links, pictures and batch numbers per kind.
TEST_F(OldTankConversion, SpeciesWithRangesLinksAndTheirBatch) {
    const TOldTank old = craftedOldTank();
    TTank tank;
    convertFile(old, tank);
    // ASSERT on the counts first, so the [0] indexing below never reads past the end of a list
    // when the conversion produces nothing.
    ASSERT_EQ(tank.Fishdata.Count(), 1);
    ASSERT_EQ(tank.Plantdata.Count(), 1);
    ASSERT_EQ(tank.Invertdata.Count(), 1);
    const TFPIItem &fish = tank.Fishdata[0];
    const TFPIItem &plant = tank.Plantdata[0];
    const TFPIItem &shrimp = tank.Invertdata[0];
    ASSERT_EQ(fish.StockList.Count(), 1);
    ASSERT_EQ(plant.StockList.Count(), 1);
    ASSERT_EQ(shrimp.StockList.Count(), 1);
    const TStockListItem &fb = fish.StockList[0];
    const TStockListItem &pb = plant.StockList[0];
    const TStockListItem &sb = shrimp.StockList[0];

    // Flags that do not belong to a kind stay false, and a plant's Social text stays empty. The
    // plant batch reports its age through mAge, and a plant batch carries no animal counts. When
    // several breed flags are set, the later one wins: the fish batch gets 3 from its fourth flag
    // and the shrimp batch 1 from its third.
    expectRows({
        {"fish Kind", n(fish.Kind), "0"},
        {"fish LatName", fish.LatName, "Poecilia reticulata"},
        {"fish ComName", fish.ComName, "Guppy"},
        {"fish LatFam", fish.LatFam, "Poeciliidae"},
        {"fish ComFam", fish.ComFam, "Lebendgebärende Zahnkarpfen"},
        {"fish Origin", fish.Origin, "Südamerika"},
        {"fish Sex", fish.Sex, "Gonopodium"},
        {"fish Food", fish.Food, "Flocken"},
        {"fish Breed", fish.Breed, "lebendgebärend"},
        {"fish Social", fish.Social, "friedlich"},
        {"fish Keep", fish.Keep, "dicht bepflanzt"},
        {"fish Comments", fish.Comments, "Besonderheit"},
        {"fish MinTankLength", n(fish.MinTankLength), "60"},
        {"fish MinTankHeight", n(fish.MinTankHeight), "30"},
        {"fish DiffLevel", n(fish.DiffLevel), "2"},
        {"fish regions", b(fish.wrTOP) + b(fish.wrMID) + b(fish.wrBOT), "truefalsetrue"},
        {"fish keeping", b(fish.kpSWARM) + b(fish.kpPAIR) + b(fish.kpSINGLE), "truefalsefalse"},
        {"fish plant flags", b(fish.pkSWIM || fish.pkSOLITAIR || fish.pkGROUP || fish.ppBACK),
         "false"},
        {"fish wvKEEP pH", n(fish.wvKEEP[0].Min) + "-" + n(fish.wvKEEP[0].Max), "6.8-7.8"},
        {"fish wvKEEP GH",
         n(fish.wvKEEP[3].Min) + "-" + n(fish.wvKEEP[3].Max) + "/" + n(fish.wvKEEP[3].Kind),
         "10-20/3"},
        {"fish wvBREED temp", n(fish.wvBREED[1].Min) + "-" + n(fish.wvBREED[1].Max), "25-28"},
        {"fish URLDATA[0]", fish.URLDATA[0].Description + "|" + fish.URLDATA[0].URL,
         "Steckbrief|http://example.org/guppy"},
        // Empty link slots are closed up.
        {"fish URLDATA[1]", fish.URLDATA[1].Description, "letzter"},
        {"fish URLDATA[2]", b(fish.URLDATA[2].IsEmpty()), "true"},
        {"fish LITDATA[0]", fish.LITDATA[0].Description + "|" + fish.LITDATA[0].URL,
         "Atlas|Band 1, S. 12"},
        {"fish picture",
         b(fish.Imagelist.Count() == 1 && fish.Imagelist[0].Jpeg == old.Items[0].Picture), "true"},
        {"fish batch Date", n(fb.Date), n(BatchDate)},
        {"fish batch Origin", fb.Origin, "Zoohandlung"},
        {"fish batch counts", n(fb.mQty) + "/" + n(fb.fQty) + "/" + n(fb.jQty), "3/5/12"},
        {"fish batch prices", n(fb.mPrice) + "/" + n(fb.fPrice) + "/" + n(fb.jPrice),
         "2.5/3.1/0.9"},
        {"fish batch lengths", n(fb.mLength) + "/" + n(fb.fLength) + "/" + n(fb.jLength),
         "3/5.5/1.2"},
        {"fish batch ages", n(fb.mAge) + "/" + n(fb.fAge) + "/" + n(fb.jAge), "120/120/120"},
        {"fish batch Breedstatus (fourth flag wins)", n(fb.Breedstatus), "3"},
        {"fish batch plants", n(fb.pQty), "0"},

        {"plant Kind", n(plant.Kind), "1"},
        {"plant Social (not for plants)", plant.Social, ""},
        {"plant Keep", plant.Keep, "hell"},
        {"plant kind", b(plant.pkSWIM) + b(plant.pkSOLITAIR) + b(plant.pkGROUP), "falsefalsetrue"},
        {"plant place", b(plant.ppBACK) + b(plant.ppMID) + b(plant.ppFRONT), "falsefalsetrue"},
        {"plant regions", b(plant.wrTOP || plant.wrMID || plant.kpSWARM), "false"},
        {"plant batch", n(pb.pQty) + "/" + n(pb.pPrice) + "/" + n(pb.pLength), "10/1.95/25"},
        {"plant batch age", n(pb.mAge), "60"},
        {"plant batch Plantstatus", n(pb.Plantstatus), "5"},
        {"plant batch animals", n(pb.mQty + pb.fQty + pb.jQty), "0"},

        {"invertebrate Kind", n(shrimp.Kind), "2"},
        {"invertebrate LatName", shrimp.LatName, "Neocaridina davidi"},
        {"invertebrate Social", shrimp.Social, "Gruppe"},
        {"invertebrate keeping", b(shrimp.kpSWARM) + b(shrimp.kpPAIR) + b(shrimp.kpSINGLE),
         "falsetruetrue"},
        {"invertebrate batch Breedstatus (third flag)", n(sb.Breedstatus), "1"},
        {"invertebrate batch counts", n(sb.mQty) + "/" + n(sb.fQty) + "/" + n(sb.jQty), "4/6/0"},
    });
}

// Three old items become three events in their original order; each event's flags and own-event
// slots turn into user events attached to it.
TEST_F(OldTankConversion, EventsWithValuesAndUserEvents) {
    const TOldTank old = craftedOldTank();
    TTank tank;
    convertFile(old, tank);
    ASSERT_EQ(tank.Eventdata.Count(), 3);
    const TEventItem &change = tank.Eventdata[0];
    const TEventItem &sale = tank.Eventdata[1];
    const TEventItem &own = tank.Eventdata[2];
    ASSERT_EQ(change.UserEvents.Count(), 1);
    ASSERT_EQ(sale.UserEvents.Count(), 1);
    // The third event carries two user events, one from own slot 6 and one from own slot 7, so
    // both slots of one old item must be converted, not just the first.
    ASSERT_EQ(own.UserEvents.Count(), 2);
    const TUsereventItem &wc = change.UserEvents[0];
    const TUsereventItem &sold = sale.UserEvents[0];
    const TUsereventItem &fert = own.UserEvents[0];
    const TUsereventItem &note = own.UserEvents[1];

    // Unmeasured values arrive as -9999, while slot index 100, which lies past the 100 old values,
    // keeps 0. A water change keeps the normal and RO amounts, and a sale keeps the amount and the
    // species names.
    expectRows({
        {"event Date", n(change.Date), n(EventDay)},
        {"event Time", n(change.Time), "0.75"},
        {"event Name", change.Name, "Wasserwechsel"},
        {"event Remark", change.Remark, "trüb"},
        {"event Kind", n(change.Kind), "0"},
        {"value 1", n(change.Values[0]), "7.2"},
        {"value 2", n(change.Values[1]), "25.4"},
        {"value 100", n(change.Values[99]), "1.5"},
        {"value 3 (not measured)", n(change.Values[2]), "-9999"},
        {"slot 101", n(change.Values[100]), "0"},
        {"event picture", b(change.Imagelist.Count() == 1), "true"},
        {"water change kind", n(wc.EventIndex), "0"},
        {"water change caption", wc.Caption, "Wasserwechsel"},
        {"water change amounts", n(wc.Wateramount) + "/" + n(wc.ROWateramount), "80/20"},
        {"water change names", wc.Latname + wc.Comname, ""},

        {"sale kind", n(sold.EventIndex), "12"},
        {"sale caption", sold.Caption, "Verkauft"},
        {"sale symbol", n(sold.EventImageIndex), "12"},
        {"sale amount", n(sold.Soldamount), "15.75"},
        {"sale names", sold.Latname + "/" + sold.Comname, "Poecilia reticulata/Guppy"},

        {"own slot 6 kind", n(fert.EventIndex), "17"},
        {"own slot 6 caption", fert.Caption, "Düngung"},
        {"own slot 6 HasValue", b(fert.HasValue), "true"},
        {"own slot 6 value", n(fert.Value), "2.5"},
        {"own slot 7 kind", n(note.EventIndex), "18"},
        {"own slot 7 text", note.Comment, "Eisen nachgelegt"},
        {"own slot 7 value", n(note.Value), "0"},
    });
}

// When an old item has several event flags set, only the last one checked becomes the single user
// event. Each case sets flags through a function pointer and states the expected kind, comment and
// filter number.
TEST_F(OldTankConversion, FlagEventsTakeTheLastSetFlag) {
    struct Case {
        const char *name;
        void (*set)(TOldItem &);
        int kind;
        QString comment;
        int filter;
    };
    // Filter cleaning gives kind 1 and carries the filter number, which arrives as 2 from the old
    // value 3; adding EventKind8 turns it into kind 8 and the filter number drops to 0. The
    // give-away note appears only for kind 15, and the exchange note only for kind 13 when
    // exchanged is the last flag.
    const Case cases[] = {
        {"filter cleaning", [](TOldItem &i) { i.FilterCleaning = true; }, 1, "", 2},
        {"kind 8 after filter",
         [](TOldItem &i) {
             i.FilterCleaning = true;
             i.EventKind8 = true;
         },
         8, "", 0},
        {"kind 10", [](TOldItem &i) { i.EventKind10 = true; }, 10, "", 0},
        {"died", [](TOldItem &i) { i.Died = true; }, 11, "", 0},
        {"bred after died",
         [](TOldItem &i) {
             i.Died = true;
             i.Bred = true;
         },
         7, "", 0},
        {"bought", [](TOldItem &i) { i.Bought = true; }, 4, "", 0},
        {"given away", [](TOldItem &i) { i.GivenAway = true; }, 15, "an Peter", 0},
        {"exchanged last",
         [](TOldItem &i) {
             i.Sold = true;
             i.GivenAway = true;
             i.Exchanged = true;
         },
         13, "gegen Schnecken", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh tank and item so flags from one case cannot leak into the
        // next.
        TOldTank old = minimalOldTank();
        TOldItem item = oldEvent();
        // The filter number and both notes are set in every case, so the expectations show they
        // are copied only for the kind they belong to.
        item.FilterNumber = 3;
        item.GiveAwayNote = "an Peter";
        item.ExchangeNote = "gegen Schnecken";
        c.set(item);
        old.Items << item;
        TTank tank;
        ConvertOldTank(old, mappings(), tank);
        ASSERT_EQ(tank.Eventdata.Count(), 1);
        ASSERT_EQ(tank.Eventdata[0].UserEvents.Count(), 1);
        const TUsereventItem &user = tank.Eventdata[0].UserEvents[0];
        EXPECT_EQ(user.EventIndex, c.kind);
        // The caption is always the standard caption of the resulting kind, whatever the old
        // item's name.
        EXPECT_EQ(user.Caption, standardCaption(c.kind));
        EXPECT_EQ(user.Comment, c.comment);
        EXPECT_EQ(user.Filternumber, c.filter);
    }

    // No flag and no own event: an event without user events.
    TOldTank old = minimalOldTank();
    old.Items << oldEvent();
    TTank tank;
    ConvertOldTank(old, mappings(), tank);
    ASSERT_EQ(tank.Eventdata.Count(), 1);
    EXPECT_EQ(tank.Eventdata[0].UserEvents.Count(), 0);
}

// A cost is parsed from its text fields; a negative amount turns it into income with a positive
// amount, and its category selects the account through maps.Accounts.
TEST_F(OldTankConversion, CostsGoToTheirAccountsAndNegativeOnesAreIncome) {
    struct Case {
        const char *name;
        QString date, amount, category;
        bool income;
        QString expectedAmount;
        int account;
        double day;
    };
    // Accounts: category 0 -> 4, 1 -> -1 (explicitly none), 2 -> unset.
    const Case cases[] = {
        {"expense", "03.02.2004", "12,50", "0", false, "12.5", 4, toDayNumber(QDate(2004, 2, 3))},
        {"negative cost is income", "3.2.2004", "-12,50", "0", true, "12.5", 4,
         toDayNumber(QDate(2004, 2, 3))},
        {"point as separator", "01.01.05", "7.25", "1", false, "7.25", -1,
         toDayNumber(QDate(2005, 1, 1))},
        {"category without line", "01.01.2005", "1", "2", false, "1", -1,
         toDayNumber(QDate(2005, 1, 1))},
        {"category outside the table", "01.01.2005", "1", "250", false, "1", -1,
         toDayNumber(QDate(2005, 1, 1))},
        {"negative category", "01.01.2005", "1", "-3", false, "1", -1,
         toDayNumber(QDate(2005, 1, 1))},
        {"category no number", "01.01.2005", "1", "x", false, "1", -1,
         toDayNumber(QDate(2005, 1, 1))},
        {"date does not parse", "irgendwann", "0", "0", false, "0", 4, Today},
    };
    // A copy of the default mappings is changed so the test controls exactly which categories have
    // accounts.
    OldMappings maps = mappings();
    maps.Accounts[0] = 4;
    maps.Accounts[1] = -1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TOldTank old = minimalOldTank();
        TOldCost cost;
        cost.DateText = c.date;
        cost.Text = "Futter";
        cost.AmountText = c.amount;
        cost.CategoryText = c.category;
        old.Costs << cost;
        TTank tank;
        ConvertOldTank(old, maps, tank);
        // Exactly one of the two lists receives the cost, depending on the sign of the old amount.
        ASSERT_EQ(tank.Incomedata.Count(), c.income ? 1 : 0);
        ASSERT_EQ(tank.Expensedata.Count(), c.income ? 0 : 1);
        const TCostItem &item = c.income ? tank.Incomedata[0] : tank.Expensedata[0];
        EXPECT_EQ(n(item.Amount), c.expectedAmount);
        EXPECT_EQ(item.AccountIndex, c.account);
        EXPECT_EQ(item.Text, "Futter");
        EXPECT_EQ(n(item.Date), n(c.day));
    }
}

// Each appointment becomes a schedule item according to its kind: old kinds 1, 2 and 3 become 0, 1
// and 4, the unknown kind 7 falls back to 0, and kind 10 is dropped, so five appointments give
// four schedules.
TEST_F(OldTankConversion, AppointmentsByKind) {
    TOldTank old = minimalOldTank();
    const double when = toDayNumber(QDate(2005, 6, 1));
    old.Appointments << TOldAppointment{"APPT 1", 1, "Dünger kaufen", 0, when, 0, 0, "Becken 1"}
                     << TOldAppointment{"APPT 1", 2, "Filter", 0, when, 0, 14, "Becken 1"}
                     << TOldAppointment{"APPT 1", 3, "Messen", 0, when, 3, 2, "Becken 1"}
                     << TOldAppointment{"APPT 1", 7, "Unbekannt", 0, when, 0, 0, ""}
                     << TOldAppointment{"APPT 1", 10, "fällt weg", 0, when, 0, 0, ""};
    TTank tank;
    ConvertOldTank(old, mappings(), tank);
    ASSERT_EQ(tank.Scheduledata.Count(), 4);
    struct Expected {
        int kind;
        double start;
        int count;
        int weekday;
        const char *caption;
    };
    // The kind-4 schedule starts at SetUpDate instead of the appointment date; all four get
    // NoEndDate and are marked as tank schedules rather than app schedules.
    const Expected expected[] = {{0, when, 0, 0, "Dünger kaufen"},
                                 {1, when, 14, 0, "Filter"},
                                 {4, SetUpDate, 2, 2, "Messen"},
                                 {0, when, 0, 0, "Unbekannt"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TScheduleitem &item = tank.Scheduledata.Items(i);
        EXPECT_EQ(item.Kind, expected[i].kind);
        EXPECT_EQ(item.StartDate, expected[i].start);
        EXPECT_EQ(item.FCount, expected[i].count);
        EXPECT_EQ(item.Weekday, expected[i].weekday);
        EXPECT_EQ(item.Caption, expected[i].caption);
        EXPECT_EQ(item.EndDate, NoEndDate);
        EXPECT_FALSE(item.IsAppSchedule);
    }
    EXPECT_EQ(tank.Scheduledata.Items(0).Tankname, "Becken 1");
}

// From version 45 on, appliances come from fixed slot lists; empty slots are skipped, so 20 filter
// slots with two filled give two filters, kept in slot order.
TEST_F(OldTankConversion, AppliancesFromTheSlots) {
    TOldTank old = minimalOldTank();
    old.Version = 45;
    old.Filters = QList<TOldFilter>(20);
    old.Filters[0] = {"Außenfilter", "  Eheim 2217 ", 1000, 20};
    old.Filters[3] = {"Innenfilter", "", 300, 5};
    old.Pumps = QList<TOldFilter>(20);
    old.Pumps[1] = {"", "Strömungspumpe", 2000, 7};
    old.Lights = QList<TOldLight>(20);
    const double lightDate = toDayNumber(QDate(2004, 3, 1));
    old.Lights[0] = {"T8 Röhre", 0, 30, 11, 6, lightDate};
    old.Heaters = QList<TOldHeater>(20);
    old.Heaters[0] = {"Stabheizer", "Jäger 100", 100, 0};
    old.Consumers = QList<TOldConsumer>(100);
    old.Consumers[5] = {"Luftpumpe", 24.0f, 2.5f};
    TTank tank;
    ConvertOldTank(old, mappings(), tank);

    // Joins the compared appliance fields with '|' so one expected string covers a whole
    // appliance.
    auto row = [](const TApplianceitem &a) {
        return a.Name + "|" + a.Kind + "|" + n(a.Power) + "|" + n(a.EPower) + "|" + n(a.Ontime) +
               "|" + n(a.Change) + "|" + b(a.Schedule) + "|" + n(a.Qty) + "|" + n(a.Date);
    };
    ASSERT_EQ(tank.Filters.Count(), 2);
    ASSERT_EQ(tank.Pumps.Count(), 1);
    ASSERT_EQ(tank.Lights.Count(), 1);
    ASSERT_EQ(tank.Heaters.Count(), 1);
    ASSERT_EQ(tank.AddAppliances.Count(), 1);
    const QString setUp = n(SetUpDate);
    // Names are trimmed, and an empty name takes the kind ("Innenfilter|Innenfilter") while an
    // empty kind becomes "-". Filters and pumps run 24 hours on a schedule, with change intervals
    // of 30 and 90 days. The light's change value is its months times 30, so 6 becomes 180.
    // Heaters and other consumers are not scheduled. Only the light keeps its own date; the others
    // get SetUpDate.
    expectRows({
        {"filter 1", row(tank.Filters[0]), "Eheim 2217|Außenfilter|1000|20|24|30|true|1|" + setUp},
        {"filter 4", row(tank.Filters[1]), "Innenfilter|Innenfilter|300|5|24|30|true|1|" + setUp},
        {"pump 2", row(tank.Pumps[0]), "Strömungspumpe|-|2000|7|24|90|true|1|" + setUp},
        {"light", row(tank.Lights[0]), "T8 Röhre|T8 Röhre|0|30|11|180|true|1|" + n(lightDate)},
        {"heater", row(tank.Heaters[0]), "Jäger 100|Stabheizer|0|100|12|0|false|1|" + setUp},
        {"other", row(tank.AddAppliances[0]), "Luftpumpe|-|0|2.5|24|0|false|1|" + setUp},
    });
}

// Older files hold one light, filter or heater as single fields. These are used only before the
// version that added the slot lists: lights before 18, filters before 19 and heaters before 24.
// The count is clamped to 0..6, so 2147483647 gives six lights without overflow and negative
// counts give none.
TEST_F(OldTankConversion, EarlyFilesUseTheSingleEntriesClampedToTheSlots) {
    struct Case {
        const char *name;
        int version;
        int filterCount, lightCount;
        int filters, lights, heaters;
    };
    const Case cases[] = {
        {"version 17: all three single entries", 17, 2, 3, 2, 3, 1},
        {"huge counts fill the six slots", 17, 1000000, 2147483647, 6, 6, 1},
        {"negative counts fill nothing", 17, -5, -1, 0, 0, 1},
        {"version 18 has light slots", 18, 2, 3, 2, 0, 1},
        {"version 19 has filter slots", 19, 2, 3, 0, 0, 1},
        {"version 24 has heater slots", 24, 2, 3, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TOldTank old = minimalOldTank();
        old.Version = c.version;
        old.LegacyFilterKind = "Innenfilter";
        old.LegacyFilterName = "Mini";
        old.LegacyFilterCount = c.filterCount;
        old.LegacyLightName = "HQL";
        old.LegacyLightPower = 80;
        old.LegacyLightHours = 10;
        old.LegacyLightCount = c.lightCount;
        old.LegacyLightChange = 12;
        old.LegacyLightDate = toDayNumber(QDate(2001, 5, 5));
        old.LegacyHeaterName = "Regelheizer";
        old.LegacyHeaterPower = 75;
        TTank tank;
        ConvertOldTank(old, mappings(), tank);
        ASSERT_EQ(tank.Filters.Count(), c.filters);
        ASSERT_EQ(tank.Lights.Count(), c.lights);
        ASSERT_EQ(tank.Heaters.Count(), c.heaters);
        if (c.filters > 0) {
            EXPECT_EQ(tank.Filters[0].Name, "Mini");
            EXPECT_EQ(tank.Filters[0].Kind, "Innenfilter");
        }
        if (c.lights > 0) {
            EXPECT_EQ(tank.Lights[0].EPower, 80);
            EXPECT_EQ(tank.Lights[0].Ontime, 10);
            // A change interval of 12 months becomes 360 days, the same months times 30 rule as
            // the slotted lights.
            EXPECT_EQ(tank.Lights[0].Change, 360);
            EXPECT_EQ(tank.Lights[0].Date, old.LegacyLightDate);
        }
        if (c.heaters > 0) {
            EXPECT_EQ(tank.Heaters[0].Name, "Regelheizer");
            EXPECT_EQ(tank.Heaters[0].EPower, 75);
        }
    }
}

// The old file lists the temperature range before the pH range; the conversion swaps them so slot
// 0 holds pH and slot 1 holds temperature, while the kinds stay fixed per slot.
TEST_F(OldTankConversion, SwappedPhAndTemperatureRangesAreExchanged) {
    TOldTank old = minimalOldTank();
    old.WaterRanges = {24, 26, 6.5f, 7.5f, 4, 8, 0, 0};
    TTank tank;
    ConvertOldTank(old, mappings(), tank);
    EXPECT_EQ(n(tank.WaterValues[0].Min) + "-" + n(tank.WaterValues[0].Max), "6.5-7.5");
    EXPECT_EQ(n(tank.WaterValues[1].Min) + "-" + n(tank.WaterValues[1].Max), "24-26");
    EXPECT_EQ(tank.WaterValues[0].Kind, 0);
    EXPECT_EQ(tank.WaterValues[1].Kind, 1);
    EXPECT_EQ(n(tank.WaterValues[2].Max), "8");
}

// Own-event slots mapped to -1 become remark lines instead of user events. Each line reads
// "Eigenes Ereignis N: text" with N one-based and is appended after the old remark with CRLF. A
// numeric-looking text such as "3,5" is kept as plain text and never turned into a water amount.
TEST_F(OldTankConversion, UnmappedOwnEventsStayInTheRemarkAndNeverBecomeWaterChanges) {
    TOldTank old = minimalOldTank();
    TOldItem item = oldEvent();
    item.EventRemark = "Alles gut";
    item.OwnEvents[0] = {true, "Scheiben geputzt"};
    item.OwnEvents[7] = {true, "3,5"};
    item.OwnEvents[8] = {true, "Dünger"};
    old.Items << item;
    OldMappings maps = mappings();
    maps.OwnEvents[0] = -1;
    maps.OwnEvents[7] = -1;
    maps.OwnEvents[8] = 19;
    TTank tank;
    ConvertOldTank(old, maps, tank);
    ASSERT_EQ(tank.Eventdata.Count(), 1);
    const TEventItem &event = tank.Eventdata[0];
    ASSERT_EQ(event.UserEvents.Count(), 1);
    EXPECT_EQ(event.UserEvents[0].EventIndex, 19);
    EXPECT_EQ(event.UserEvents[0].Comment, "Dünger");
    EXPECT_EQ(event.Remark,
              "Alles gut\r\nEigenes Ereignis 1: Scheiben geputzt\r\nEigenes Ereignis 8: 3,5");
}

// When neither mapping file exists, every account is OldAccountUnset and every own event is -1.
// One dialog text is shown per missing file, in load order: costs first, then events.
TEST_F(OldTankConversion, MissingMappingFilesAreReportedAndMapNothing) {
    const OldMappings maps = LoadOldMappings(installation.path("kein-oldacc.dat"),
                                             installation.path("kein-oldevnt.dat"));
    EXPECT_EQ(maps.Accounts, QList<int>(OldAccountTableSize, OldAccountUnset));
    EXPECT_EQ(maps.OwnEvents, QList<int>(OldOwnEventCount, -1));
    ASSERT_EQ(dialogs.texts().size(), 2);
    EXPECT_TRUE(dialogs.texts()[0].startsWith(
        "Es wurden keine Kostenkategorien aus der alten Version 3 von Korvane gefunden,\r\n"));
    EXPECT_TRUE(dialogs.texts()[1].startsWith(
        "Es wurden keine Ereignisdaten aus der alten Version 3 von Korvane gefunden,\r\n"));

    // Own events of an old event then end up in the remark, costs without
    // an account.
    TOldTank old = minimalOldTank();
    TOldItem item = oldEvent();
    item.OwnEvents[2] = {true, "Test"};
    old.Items << item;
    old.Costs << TOldCost{"", "01.01.2005", "Futter", "3", "0"};
    TTank tank;
    ConvertOldTank(old, maps, tank);
    EXPECT_EQ(tank.Eventdata[0].UserEvents.Count(), 0);
    EXPECT_EQ(tank.Eventdata[0].Remark, "Eigenes Ereignis 3: Test");
    EXPECT_EQ(tank.Expensedata[0].AccountIndex, -1);
}

// Each file holds one number per line for consecutive table entries; entries past the end of the
// file keep OldAccountUnset or -1. A line that is not a number shows one error naming the file,
// and the numbers read before it are still kept.
TEST_F(OldTankConversion, MappingFilesAreReadAndADamagedAccountFileIsReported) {
    installation.writeFile("oldacc.dat", "3\n-1\n5\n");
    installation.writeFile("oldevnt.dat", "17\n-1\n18\n");
    OldMappings maps =
        LoadOldMappings(installation.path("oldacc.dat"), installation.path("oldevnt.dat"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('\n').toStdString();
    EXPECT_EQ(maps.Accounts.mid(0, 4), (QList<int>{3, -1, 5, OldAccountUnset}));
    EXPECT_EQ(maps.OwnEvents.mid(0, 4), (QList<int>{17, -1, 18, -1}));

    installation.writeFile("oldacc.dat", "3\nKaputt\n5\n");
    maps = LoadOldMappings(installation.path("oldacc.dat"), installation.path("oldevnt.dat"));
    EXPECT_EQ(dialogs.texts(), QStringList{"Import Error: File oldacc.dat has errors."});
    EXPECT_EQ(maps.Accounts.at(0), 3);
}

} // namespace
} // namespace korvane::test
