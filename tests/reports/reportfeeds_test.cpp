// The report feeds on a small aquarium: columns, row counts, row values and
// which rows are printed.
#include "reports/reportfixture.h"

#include "document/tankitems.h"
#include "schedule/schedule.h"

#include <QBuffer>
#include <QImage>

namespace korvane::test {
namespace {

// Collects the Name of each column in the order the feed declares them.
QStringList columnNames(ReportFeed *f) {
    QStringList names;
    for (const FeedColumn &c : f->columns())
        names << c.Name;
    return names;
}

// Encodes a 4x3 blue image as JPEG in memory. The Image column test compares the stored bytes with
// a second call, so both calls must give the same bytes.
QByteArray smallJpeg() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

using Feeds = ReportTest;

TEST_F(Feeds, EveryReportReadsFeedsThatExistWithTheirColumnsInOrder) {
    // Each listed report must read at least one feed, and each of those feeds must exist. An
    // unknown report name gives an empty feed list.
    const QStringList reports{"TANKDE", "NOTESDE", "COSTSDE",  "EVENTDE",    "MEASUREDE",
                              "FISHDE", "PLANTDE", "INVERTDE", "SCHEDULEDE", "INCEXPREPORT"};
    for (const QString &r : reports) {
        ASSERT_FALSE(FeedsOfReport(r).isEmpty()) << r.toStdString();
        for (const QString &f : FeedsOfReport(r))
            EXPECT_NE(feeds.feed(f), nullptr) << f.toStdString();
    }
    EXPECT_TRUE(FeedsOfReport(QStringLiteral("NOSUCH")).isEmpty());

    const struct {
        const char *feed;
        QStringList columns;
    } cases[] = {
        {"TankCXN",
         {"TankName", "Number", "Date", "Osmose", "Width", "Height", "Depth", "Volume", "Image",
          "TotalFish", "TotalPlant", "TotalInvert"}},
        {"TankFILTERCXN",
         {"Number", "Date", "Name", "Kind", "Power", "EPower", "Ontime", "Qty", "Change",
          "Schedule"}},
        {"TankPlantCXN", {"Latname", "Comname", "TotQty", "MQty", "FQty", "JQty", "PQty"}},
        {"NotesCXN", {"Tankname", "Notes"}},
        {"TankEventCXN", {"Date", "Name", "Comment"}},
        {"TankEventDetailCXN", {"Caption", "Comment", "EventComment"}},
        {"CostCXN", {"Tankname", "TotalIncome", "TotalExpense"}},
        {"IncomeDetailCXN", {"Date", "Text", "Sum", "Account"}},
        {"IncExpReportDetailCXN", {"Account", "Income", "Expense"}},
        {"TankScheduleDetailCXN", {"Index", "Date", "Caption", "Comment", "Tankname"}},
    };
    // Each feed's column names must match exactly and in order, because layouts and tests address
    // columns by name and rows by position.
    for (const auto &c : cases)
        EXPECT_EQ(columnNames(feed(c.feed)), c.columns) << c.feed;
    // Date plus the 13 printed measurement columns gives 14.
    EXPECT_EQ(columnNames(feed("TankMeasureDetailCXN")).size(), 14);
    EXPECT_EQ(columnNames(feed("TankWVCXN")).last(), QStringLiteral("wv14"));
    const QStringList species = columnNames(feed("FPICXN"));
    // The species feed has 50 columns; only the first nine and the last one, Image, are checked by
    // name.
    EXPECT_EQ(species.size(), 50);
    EXPECT_EQ(species.mid(0, 9),
              (QStringList{"LatName", "ComName", "LatFam", "ComFam", "WaterRegion", "Keepkind",
                           "mintanklength", "mintankheight", "difflevel"}));
    EXPECT_EQ(species.last(), QStringLiteral("Image"));
}

TEST_F(Feeds, TankDataRow) {
    const struct {
        bool reverseOsmosis;
        int lengthUnit;
        const char *osmose;
        const char *width;
    } cases[] = {
        {false, 0, "Nicht Vorhanden", "100,00 cm"},
        {true, 0, "Vorhanden, Verhältnis= 1:4,00 - Abgabemenge= 12,50 L/h", "100,00 cm"},
        {false, 1, "Nicht Vorhanden", "39,37 In"},
    };
    for (const auto &c : cases) {
        // AppSettings is shared state; UpdateUnitTexts is called after each unit change so the
        // formatted texts follow the new unit.
        AppSettings().LengthUnit = c.lengthUnit;
        AppSettings().UpdateUnitTexts();
        tank.ROAvailable = c.reverseOsmosis;
        // The osmosis text shows the ratio as 1:ROValue and the amount per hour, both with two
        // decimals, but only when ROAvailable is set.
        tank.ROValue = 4;
        tank.ROAmount = 12.5;
        const auto rows = run("TankCXN");
        ASSERT_EQ(rows.size(), 1u);
        const FeedRow &r = rows[0].first;
        EXPECT_EQ(text("TankCXN", r, "Osmose"), QString::fromUtf8(c.osmose));
        // The 100 cm width prints as "100,00 cm", or as 100 / 2.54 = 39,37 In when LengthUnit is
        // 1.
        EXPECT_EQ(text("TankCXN", r, "Width"), QString::fromUtf8(c.width));
    }
    // The unit is reset to 0 so the remaining checks in this test format lengths in cm.
    AppSettings().LengthUnit = 0;
    AppSettings().UpdateUnitTexts();

    TFPIItem &fish = tank.Fishdata.Add();
    // Stock counts add up across batches and sexes: 3 males plus 4 females give TotalFish 7. The
    // invertebrate's 2 juveniles give TotalInvert 2, and no plants give TotalPlant 0.
    fish.StockList.Add().mQty = 3;
    fish.StockList.Add().fQty = 4;
    tank.Invertdata.Add().StockList.Add().jQty = 2;
    // run gives each row as a pair: first holds the row values, second whether the row is printed.
    const FeedRow r = run("TankCXN")[0].first;
    EXPECT_EQ(text("TankCXN", r, "TankName"), QStringLiteral("Wohnzimmer"));
    EXPECT_EQ(value("TankCXN", r, "Number").Number, 7);
    EXPECT_EQ(text("TankCXN", r, "Date"), QStringLiteral("01.03.2024"));
    // Volume carries both the unit text and the plain number in the same cell.
    EXPECT_EQ(text("TankCXN", r, "Volume"), QStringLiteral("200,00 L"));
    EXPECT_EQ(value("TankCXN", r, "Volume").Number, 200);
    EXPECT_EQ(value("TankCXN", r, "TotalFish").Number, 7);
    EXPECT_EQ(value("TankCXN", r, "TotalInvert").Number, 2);
    EXPECT_EQ(value("TankCXN", r, "TotalPlant").Number, 0);
    // Image stays null while the image list is empty; once a JPEG is added, the column carries its
    // bytes in Graphic.
    EXPECT_TRUE(value("TankCXN", r, "Image").Null);

    tank.Imagelist.Add().Jpeg = smallJpeg();
    const FeedValue image = value("TankCXN", run("TankCXN")[0].first, "Image");
    EXPECT_FALSE(image.Null);
    EXPECT_EQ(image.Graphic, smallJpeg());
}

TEST_F(Feeds, TargetWaterValuesAlwaysGiveMinAndMaxRows) {
    // Slot 0 gets a minimum of 6.5 and a maximum of 7.25; slot 13 gets 10 to 30.
    tank.WaterValues[0] = {6.5L, 7.25L, 0};
    tank.WaterValues[13] = {10, 30, 13};
    ReportFeed *f = feed("TankWVCXN");
    // The feed always yields exactly two rows, Min and Max, whatever row count was set before.
    f->setRowCount(3); // as the tank data print sets it
    const auto rows = run("TankWVCXN");
    // Column 0 labels the row, with Number 0 for Min. Column 1 is slot 0 and column 14 is slot 13,
    // each formatted with three decimals.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].first.at(0).Text, QStringLiteral("Min"));
    EXPECT_EQ(rows[0].first.at(0).Number, 0);
    EXPECT_EQ(rows[1].first.at(0).Text, QStringLiteral("Max"));
    EXPECT_EQ(rows[0].first.at(1).Text, QStringLiteral("6,500"));
    EXPECT_EQ(rows[1].first.at(1).Text, QStringLiteral("7,250"));
    EXPECT_EQ(rows[1].first.at(1).Number, 7.25);
    EXPECT_EQ(rows[1].first.at(14).Text, QStringLiteral("30,000"));
}

TEST_F(Feeds, AppliancesAndStockRows) {
    // The filter feed numbers its rows from 1 and prints EPower with two decimals. Change stays a
    // plain number, and Schedule set to true gives Number 1.
    TApplianceitem &filter = tank.Filters.Add();
    filter.Date = day(2025, 5, 2);
    filter.Name = QStringLiteral("Außenfilter");
    filter.Kind = QStringLiteral("Topf");
    filter.EPower = 12.5;
    filter.Qty = 1;
    filter.Change = 30;
    filter.Schedule = true;
    tank.Pumps.Add().Name = QStringLiteral("Strömung");
    const auto filters = run("TankFILTERCXN");
    ASSERT_EQ(filters.size(), 1u);
    const FeedRow &f = filters[0].first;
    EXPECT_EQ(value("TankFILTERCXN", f, "Number").Number, 1);
    EXPECT_EQ(text("TankFILTERCXN", f, "Date"), QStringLiteral("02.05.2025"));
    EXPECT_EQ(text("TankFILTERCXN", f, "Name"), QStringLiteral("Außenfilter"));
    EXPECT_EQ(text("TankFILTERCXN", f, "EPower"), QStringLiteral("12,50"));
    EXPECT_EQ(value("TankFILTERCXN", f, "Change").Number, 30);
    EXPECT_EQ(value("TankFILTERCXN", f, "Schedule").Number, 1);
    // Pumps and heaters have feeds of their own: one pump gives one row, and no heater gives none.
    EXPECT_EQ(run("TankPUMPCXN").size(), 1u);
    EXPECT_EQ(run("TankHEATCXN").size(), 0u);
    // The list shrank after the feed was opened: the row writes nothing.
    EXPECT_TRUE(feed("TankFILTERCXN")->row(1).isEmpty());

    TFPIItem &fish = tank.Fishdata.Add();
    fish.LatName = QStringLiteral("Paracheirodon innesi");
    fish.ComName = QStringLiteral("Neonsalmler");
    TStockListItem &batch = fish.StockList.Add();
    batch.mQty = 2;
    batch.fQty = 3;
    batch.jQty = 4;
    // Built with 1, the item takes the plant branch of the feeds, as SpeciesOfEachKind shows for
    // the same argument.
    TFPIItem &plant = tank.Plantdata.Add(std::make_unique<TFPIItem>(1));
    plant.LatName = QStringLiteral("Cryptocoryne wendtii");
    plant.StockList.Add().pQty = 6;

    const FeedRow fishRow = run("TankFishCXN")[0].first;
    EXPECT_EQ(text("TankFishCXN", fishRow, "Latname"), QStringLiteral("Paracheirodon innesi"));
    std::vector<double> counts;
    for (const char *c : {"TotQty", "MQty", "FQty", "JQty"})
        counts.push_back(value("TankFishCXN", fishRow, c).Number);
    // TotQty is the sum of the batch counts, 2 + 3 + 4 = 9. PQty is null in a fish row.
    EXPECT_EQ(counts, (std::vector<double>{9, 2, 3, 4}));
    EXPECT_TRUE(value("TankFishCXN", fishRow, "PQty").Null);

    const FeedRow plantRow = run("TankPlantCXN")[0].first;
    // In a plant row TotQty equals the pQty of 6, and the male, female and juvenile counts are
    // null.
    EXPECT_EQ(value("TankPlantCXN", plantRow, "TotQty").Number, 6);
    EXPECT_EQ(value("TankPlantCXN", plantRow, "PQty").Number, 6);
    for (const char *c : {"MQty", "FQty", "JQty"})
        EXPECT_TRUE(value("TankPlantCXN", plantRow, c).Null) << c;
}

TEST_F(Feeds, SpeciesOfEachKind) {
    // With no species in the context, the first row of FPICXN is empty, and the same holds for an
    // item built with 5.
    EXPECT_TRUE(run("FPICXN")[0].first.isEmpty()); // no species to print
    TFPIItem other(5);
    context.Species = &other;
    EXPECT_TRUE(run("FPICXN")[0].first.isEmpty());

    TFPIItem fish(0);
    fish.LatName = QStringLiteral("Betta splendens");
    // Set flags are joined with spaces in the order the expectations show, such as "Oben Unten".
    fish.wrTOP = fish.wrBOT = true;
    fish.kpSWARM = fish.kpSINGLE = true;
    fish.MinTankLength = 60;
    fish.Social = QStringLiteral("territorial");
    // Entry 1 of wvKEEP holds 24 to 28.5, which prints as tempmax1 "28,50".
    fish.wvKEEP[1] = {24, 28.5L, 1};
    // Each link prints as "address - caption" and each literature entry as "source - caption",
    // each ended with CRLF. The link without an address is left out.
    fish.URLDATA[0] = {QStringLiteral("Steckbrief"), QStringLiteral("http://example.org/b")};
    fish.URLDATA[1] = {QStringLiteral("ohne Adresse"), QString()};
    fish.LITDATA[3] = {QStringLiteral("Seite 12"), QStringLiteral("Handbuch")};
    context.Species = &fish;
    FeedRow r = run("FPICXN")[0].first;
    EXPECT_EQ(text("FPICXN", r, "WaterRegion"), QStringLiteral("Oben Unten"));
    EXPECT_EQ(text("FPICXN", r, "Keepkind"), QStringLiteral("Im Schwarm Einzeln"));
    EXPECT_EQ(text("FPICXN", r, "mintanklength"), QStringLiteral("60,00 cm"));
    // No stock: counts 0, prices zero with two decimals and the currency.
    EXPECT_EQ(value("FPICXN", r, "tqty").Number, 0);
    EXPECT_EQ(text("FPICXN", r, "mprice"), QStringLiteral("0,00 €"));
    EXPECT_EQ(text("FPICXN", r, "tprice"), QStringLiteral("0,00 €"));
    EXPECT_EQ(text("FPICXN", r, "tempmax1"), QStringLiteral("28,50"));
    EXPECT_EQ(text("FPICXN", r, "Social"), QStringLiteral("territorial"));
    EXPECT_EQ(text("FPICXN", r, "URL"),
              QStringLiteral("http://example.org/b - Steckbrief\r\nHandbuch - Seite 12\r\n"));
    EXPECT_TRUE(value("FPICXN", r, "Image").Null);

    TFPIItem plant(1);
    plant.pkSWIM = plant.pkGROUP = true;
    plant.ppMID = true;
    // The Social text of a plant is set only to show that it is never printed; its column comes
    // out null.
    plant.Social = QStringLiteral("nie gedruckt");
    TStockListItem &batch = plant.StockList.Add();
    batch.pQty = 4;
    // Plant stock fills only the m* columns: pQty 4 goes to mqty and pPrice 2.5 to mprice "2,50
    // €". The other count, price, length and age columns are null.
    batch.pPrice = 2.5;
    context.Species = &plant;
    r = run("FPICXN")[0].first;
    EXPECT_EQ(text("FPICXN", r, "WaterRegion"), QStringLiteral("Schwimmpflanze Gruppenpflanze"));
    // The keeping text for a plant keeps its trailing space: "Mitte ".
    EXPECT_EQ(text("FPICXN", r, "Keepkind"), QStringLiteral("Mitte "));
    EXPECT_EQ(value("FPICXN", r, "mqty").Number, 4);
    EXPECT_EQ(text("FPICXN", r, "mprice"), QStringLiteral("2,50 €"));
    for (const char *c : {"fqty", "jqty", "tqty", "fprice", "jprice", "tprice", "flength",
                          "jlength", "tlength", "mage", "fage", "jage", "tage", "Social"})
        EXPECT_TRUE(value("FPICXN", r, c).Null) << c;
}

// Events: 1 to 10 March 2025 is the period.
TEST_F(Feeds, EventRowsInThePeriodWithRemarkOrUserEvents) {
    // The period is half-open. 23:59 on 28 February and midnight of 11 March fall outside;
    // midnight of 1 March and 23:59 on 10 March fall inside.
    context.EventPeriodStart = day(2025, 3, 1);
    context.EventPeriodEnd = day(2025, 3, 11);
    const struct {
        double date;
        const char *remark;
        bool userEvent;
        bool printed;
    } cases[] = {
        {day(2025, 2, 28, 23, 59), "Vortag", false, false},
        {day(2025, 3, 1), "erster Tag", false, true},
        {day(2025, 3, 10, 23, 59), "", true, true},
        {day(2025, 3, 11), "Tag danach", false, false},
        {day(2025, 3, 5), "", false, false}, // neither remark nor user event
    };
    // An event in the period is printed only if it has a remark or a user event, so the 5 March
    // event with neither is not printed.
    for (const auto &c : cases) {
        TEventItem &e = addEvent(c.date, QString::fromUtf8(c.remark));
        if (c.userEvent)
            e.UserEvents.Add().Caption = QStringLiteral("Wasserwechsel");
    }
    const auto rows = run("TankEventCXN");
    // run returns every event with its printed flag, so the row count equals the number of events,
    // not the number printed.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].second, cases[i].printed) << i;
    // The Date column shows the weekday, " - ", and the date. An empty remark prints as "Keine
    // Notizen".
    EXPECT_EQ(text("TankEventCXN", rows[2].first, "Date"), QStringLiteral("Montag - 10.03.2025"));
    EXPECT_EQ(text("TankEventCXN", rows[2].first, "Comment"), QStringLiteral("Keine Notizen"));
    EXPECT_EQ(text("TankEventCXN", rows[1].first, "Comment"), QStringLiteral("erster Tag"));
}

TEST_F(Feeds, EventDetailLines) {
    tank.Filters.Add().Name = QStringLiteral("Außenfilter");
    tank.AddAppliances.Add().Name = QStringLiteral("Ausströmer");
    // Each user event becomes one detail row whose EventComment lists lines that depend on its
    // kind, each ended with CRLF.
    auto user = [](int kind) {
        TUsereventItem u;
        u.EventIndex = kind;
        u.Caption = QStringLiteral("Art %1").arg(kind);
        return u;
    };
    // A sale prints the Latin and common names, the value with its unit, the sold amount with the
    // currency sign, and the comment.
    TUsereventItem sale = user(EventSale);
    sale.Latname = QStringLiteral("Betta splendens");
    sale.Comname = QStringLiteral("Kampffisch");
    sale.HasValue = true;
    sale.Value = 2;
    sale.UnitCaption = QStringLiteral("Stück");
    sale.Soldamount = 7.5;
    sale.Comment = QStringLiteral("an Verein");
    // A water change prints the amount in litres, then a separate line for the reverse-osmosis
    // water.
    TUsereventItem water = user(EventWaterChange);
    water.Wateramount = 50;
    water.ROWateramount = 20;
    TUsereventItem filter = user(EventFilterCleaning);
    // A filter cleaning names the filter picked by Filternumber; the default picks the single
    // filter, while -1 finds none and prints "?".
    TUsereventItem lostFilter = user(EventFilterCleaning);
    lostFilter.Filternumber = -1;
    // An appliance change names the tank's additional appliance, "Ausströmer".
    TUsereventItem other = user(EventApplianceChange);
    TUsereventItem own = user(20);
    own.HasValue = true;
    own.Value = 1.5;
    own.UnitCaption = QStringLiteral("ml");
    // Kinds 20 and 21 print the value with its unit only when HasValue is set, so ownWithout's 9
    // gives an empty text.
    TUsereventItem ownWithout = user(21);
    ownWithout.Value = 9;
    const struct {
        TUsereventItem item;
        QString lines;
    } cases[] = {
        {sale, "Betta splendens\r\nKampffisch\r\n2,00 Stück\r\n7,50 €\r\nan Verein\r\n"},
        {water, "50,00 L\r\nOsmosewasser: 20,00 L\r\n"},
        {filter, "Außenfilter\r\n"},
        {lostFilter, "?\r\n"},
        {other, "Ausströmer\r\n"},
        {own, "1,50 ml\r\n"},
        {ownWithout, ""},
    };
    TEventItem &e = addEvent(day(2025, 3, 2));
    for (const auto &c : cases)
        e.UserEvents.Add(std::make_unique<TUsereventItem>(c.item));
    context.EventPeriodStart = 0;
    context.EventPeriodEnd = 1e6;

    // Fetching the event sets the detail feed's row count.
    ASSERT_TRUE(run("TankEventCXN")[0].second);
    ReportFeed *detail = feed("TankEventDetailCXN");
    ASSERT_EQ(detail->rowCount(), int(std::size(cases)));
    for (int i = 0; i < detail->rowCount(); ++i) {
        const FeedRow r = detail->row(i);
        // Caption is copied from the user event, and Comment stays null in every detail row.
        EXPECT_EQ(text("TankEventDetailCXN", r, "EventComment"), cases[i].lines) << i;
        EXPECT_EQ(text("TankEventDetailCXN", r, "Caption"), cases[i].item.Caption);
        EXPECT_TRUE(value("TankEventDetailCXN", r, "Comment").Null);
        EXPECT_TRUE(detail->validRow(i));
    }
    // validRow reads PrintUserEvents from the context when called, so clearing the flag hides rows
    // of a feed that is already filled.
    context.PrintUserEvents = false;
    EXPECT_FALSE(detail->validRow(0));
}

TEST_F(Feeds, MeasurementColumnsAreTheFirstThirteenChosenSlots) {
    for (int slot = 0; slot < 15; ++slot) {
        if (slot >= 4)
            define(slot, 15, "Wert", "W", "x");
        // Doubling the slot ticks the even slots 0 to 28, which is more than the 13 columns the
        // feed has room for.
        context.MeasureSelection[static_cast<std::size_t>(slot * 2)] = true;
    }
    const FeedRow header = run("TankMeasureCXN")[0].first;
    // The header row holds the tank name in column 0 and one caption in each of the 13 measurement
    // columns.
    ASSERT_EQ(header.size(), 14);
    EXPECT_EQ(header.at(0).Text, QStringLiteral("Wohnzimmer"));
    EXPECT_EQ(header.at(1).Text, QStringLiteral("pH []"));
    EXPECT_EQ(header.at(2).Text, QStringLiteral("KH [dKH]")); // slot 2
    int labels = 0;
    for (int j = 1; j <= 13; ++j)
        labels += header.at(j).Null ? 0 : 1;
    EXPECT_EQ(labels, 13);

    // With only slot 1 selected, column 1 shows that slot's caption and column 2 is null.
    context.SelectMeasurements({1});
    const FeedRow one = run("TankMeasureCXN")[0].first;
    EXPECT_EQ(one.at(1).Text, QStringLiteral("Temp [°C]"));
    EXPECT_TRUE(one.at(2).Null);
}

TEST_F(Feeds, MeasuredValuesConvertedByKind) {
    context.SelectMeasurements({0, 1, 2, 3});
    context.EventPeriodStart = day(2025, 3, 1);
    context.EventPeriodEnd = day(2025, 3, 11);
    // The events are added in this order and come back in it: the measured event at 23:59 on 10
    // March, a note-only event, an event on 11 March, and an event whose only value is in slot 50.
    TEventItem &measured = addEvent(day(2025, 3, 10, 23, 59));
    measured.Values[0] = 7.2L;
    measured.Values[1] = 25;
    measured.Values[2] = 10;
    measured.Values[3] = 15;
    addEvent(day(2025, 3, 2), QStringLiteral("nur Notiz")); // nothing measured
    TEventItem &later = addEvent(day(2025, 3, 11));
    later.Values[0] = 7;
    TEventItem &other = addEvent(day(2025, 3, 3));
    // Slot 50 is not among the selected slots, but having a value there still makes the event
    // count as measured, so row 3 is printed.
    other.Values[50] = 1; // a slot that is not printed still counts

    const struct {
        int tempUnit;
        int hardnessUnit;
        QStringList texts;
    } cases[] = {
        {0, 0, {"7,200", "25,000", "10,000", "15,000"}},
        {1, 1, {"7,200", "77,000", "178,575", "15,000"}},
    };
    for (const auto &c : cases) {
        AppSettings().TempUnit = c.tempUnit;
        AppSettings().HardnessUnit = c.hardnessUnit;
        AppSettings().UpdateUnitTexts();
        const auto rows = run("TankMeasureDetailCXN");
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(text("TankMeasureDetailCXN", rows[0].first, "Date"),
                  QStringLiteral("10.03.2025"));
        QStringList texts;
        for (int j = 1; j <= 4; ++j)
            texts << rows[0].first.at(j).Text;
        EXPECT_EQ(texts, c.texts);
        EXPECT_TRUE(rows[0].second);
        EXPECT_FALSE(rows[1].second); // nothing measured
        EXPECT_FALSE(rows[2].second); // the day after the period
        EXPECT_TRUE(rows[3].second);
        // Not measured and unused columns: empty text, number 0.
        for (int j : {1, 5, 13}) {
            EXPECT_FALSE(rows[3].first.at(j).Null);
            EXPECT_EQ(rows[3].first.at(j).Text, QString());
            EXPECT_EQ(rows[3].first.at(j).Number, 0);
        }
    }
    // Number carries the converted value too, here 77 under the settings left from the last case.
    // EXPECT_NEAR allows for rounding in the conversion.
    EXPECT_NEAR(run("TankMeasureDetailCXN")[0].first.at(2).Number, 77, 1e-3);
}

TEST_F(Feeds, IncomeAndExpenseInTheCostPeriod) {
    // The cost period is January 2025, half-open like the event period, so 23:59 on 31 December
    // and midnight of 1 February fall outside.
    context.CostPeriodStart = day(2025, 1, 1);
    context.CostPeriodEnd = day(2025, 2, 1);
    const struct {
        double date;
        double amount;
        int account;
        const char *accountText;
        bool printed;
    } expenses[] = {
        {day(2024, 12, 31, 23, 59), 100, 1, "Futter", false},
        {day(2025, 1, 1), 10.1, 2, "Technik", true},
        {day(2025, 1, 31, 23, 59), 0.2, 9, "UNBEKANNT", true},
        {day(2025, 2, 1), 1000, 1, "Futter", false},
    };
    for (const auto &e : expenses) {
        TCostItem &c = tank.Expensedata.Add();
        c.Date = e.date;
        c.Amount = e.amount;
        c.AccountIndex = e.account;
        c.Text = QStringLiteral("Posten");
    }
    TCostItem &income = tank.Incomedata.Add();
    income.Date = day(2025, 1, 15);
    income.Amount = 5;
    income.AccountIndex = -1;

    const FeedRow totals = run("CostCXN")[0].first;
    // Only expenses in the period are summed: 10.1 + 0.2 = 10,30 €. The single income of 5 gives
    // 5,00 €.
    EXPECT_EQ(text("CostCXN", totals, "TotalExpense"), QStringLiteral("10,30 €"));
    EXPECT_EQ(text("CostCXN", totals, "TotalIncome"), QStringLiteral("5,00 €"));
    const auto rows = run("CostDetailCXN");
    // Like the event feed, the detail feed returns every expense and marks only those in the
    // period as printed.
    ASSERT_EQ(rows.size(), std::size(expenses));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Account indexes 9 and -1 give "UNBEKANNT" for expenses and incomes alike.
        EXPECT_EQ(text("CostDetailCXN", rows[i].first, "Account"),
                  QString::fromUtf8(expenses[i].accountText));
        EXPECT_EQ(rows[i].second, expenses[i].printed) << i;
    }
    EXPECT_EQ(text("CostDetailCXN", rows[1].first, "Sum"), QStringLiteral("10,10 €"));
    EXPECT_EQ(text("CostDetailCXN", rows[1].first, "Date"), QStringLiteral("01.01.2025"));
    EXPECT_EQ(text("IncomeDetailCXN", run("IncomeDetailCXN")[0].first, "Account"),
              QStringLiteral("UNBEKANNT"));
}

TEST_F(Feeds, IncomeAndExpenseEvaluationRows) {
    const QList<IncExpReportRow> rows{{QStringLiteral("Futter"), {"1,00 €", "2,00 €"}},
                                      {QStringLiteral("Gewinn"), {"-1,00 €"}}};
    // With no tank, the title row names all aquariums; once a tank is set, it shows that tank's
    // name. Column 1 carries IncExpTitle.
    context.Tank = nullptr;
    context.IncExpTitle = QStringLiteral("Jahr 2025");
    context.IncExpRows = &rows;
    const FeedRow title = run("IncExpReportCXN")[0].first;
    EXPECT_EQ(title.at(0).Text, QStringLiteral("Alle Aquarien"));
    EXPECT_EQ(title.at(1).Text, QStringLiteral("Jahr 2025"));
    const auto detail = run("IncExpReportDetailCXN");
    ASSERT_EQ(detail.size(), 2u);
    // Each evaluation row gives the account and then its values in order. "Gewinn" has only one
    // value, so its column 2 is null.
    EXPECT_EQ(detail[0].first.at(2).Text, QStringLiteral("2,00 €"));
    EXPECT_EQ(detail[1].first.at(1).Text, QStringLiteral("-1,00 €"));
    EXPECT_TRUE(detail[1].first.at(2).Null);
    // Index 2 is past the two rows, and this feed still returns all three cells, each null.
    const FeedRow beyond = feed("IncExpReportDetailCXN")->row(2);
    ASSERT_EQ(beyond.size(), 3);
    EXPECT_TRUE(beyond.at(0).Null && beyond.at(1).Null && beyond.at(2).Null);
    context.Tank = &tank;
    EXPECT_EQ(run("IncExpReportCXN")[0].first.at(0).Text, QStringLiteral("Wohnzimmer"));
}

TEST_F(Feeds, ThirtyDayPlan) {
    ReportFeed *days = feed("TankScheduleCXN");
    ReportFeed *detail = feed("TankScheduleDetailCXN");
    // Opening the day feed with no PlanView set gives an empty row.
    days->open();
    EXPECT_TRUE(days->row(0).isEmpty()); // no print-out running

    TSchedule view;
    context.PlanView = &view;
    context.PlanToday = day(2026, 12, 15, 14, 30);
    // With a view and PlanToday set, opening gives 30 day rows starting at the day of PlanToday.
    days->open();
    ASSERT_EQ(days->rowCount(), 30);
    for (int i = 0; i < 30; ++i) {
        // Reading day row i refills the detail feed for that day. With no items it has one row
        // holding "Keine Termine gefunden", the day index in column 0 and a null date.
        const FeedRow r = days->row(i);
        ASSERT_EQ(detail->rowCount(), 1);
        const FeedRow none = detail->row(0);
        EXPECT_EQ(none.at(2).Text, QStringLiteral("Keine Termine gefunden"));
        EXPECT_EQ(none.at(0).Number, i);
        EXPECT_TRUE(none.at(1).Null);
        if (i == 29) {
            // Day 29 is 15 December 2026 plus 29 days: 16 days to 31 December, then 13 more, which
            // is 13 January 2027.
            EXPECT_EQ(r.at(1).Text, QStringLiteral("Mittwoch - 13.01.2027"));
        }
    }

    // The daily item from 1 January 2026 with no end appears on every day as the first detail row.
    // The single item on 20 December adds a second row only on day 5, since 15 + 5 = 20.
    TScheduleitem &daily = view.Add();
    daily.Kind = 1;
    daily.FCount = 1;
    daily.StartDate = day(2026, 1, 1);
    daily.EndDate = NoEndDate;
    daily.Caption = QStringLiteral("Füttern");
    daily.Text = QStringLiteral("morgens");
    daily.Tankname = QStringLiteral("Wohnzimmer");
    TScheduleitem &once = view.Add();
    once.Kind = 0;
    once.StartDate = once.Date = day(2026, 12, 20);
    once.EndDate = NoEndDate;
    once.Caption = QStringLiteral("Filter");
    for (int i = 0; i < 30; ++i) {
        // Only the side effect is needed: reading the day row fills the detail feed, so the
        // returned row is discarded.
        static_cast<void>(days->row(i));
        const int expected = i == 5 ? 2 : 1;
        ASSERT_EQ(detail->rowCount(), expected) << i;
        const FeedRow first = detail->row(0);
        EXPECT_EQ(first.at(2).Text, QStringLiteral("Füttern"));
        EXPECT_EQ(first.at(3).Text, QStringLiteral("morgens"));
        EXPECT_EQ(first.at(4).Text, QStringLiteral("Wohnzimmer"));
        EXPECT_FALSE(first.at(1).Null);
        if (expected == 2) {
            // On day 5 the daily item's date column shows that day, 20.12.2026. The one-off item's
            // date column stays null.
            EXPECT_EQ(first.at(1).Text, QStringLiteral("20.12.2026"));
            EXPECT_EQ(detail->row(1).at(2).Text, QStringLiteral("Filter"));
            EXPECT_TRUE(detail->row(1).at(1).Null);
        }
    }
}

} // namespace
} // namespace korvane::test
