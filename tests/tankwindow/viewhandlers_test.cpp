#include "tankwindow/pageproducer.h"
#include "tankwindow/viewhandlers.h"

#include "common/daynumber.h"
#include "document/tank.h"
#include "settings/settings.h"

#include <QDate>
#include <gtest/gtest.h>

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

using namespace korvane;

namespace {

// A document with its own settings (metric units, "€") and a context with a
// German locale, a fixed "now" and recognisable colours.
class ViewHandlers : public ::testing::Test {
protected:
    ViewHandlers() {
        tank.Useappsettings = false;
        TSettings &s = tank.BackupSettings;
        s.UseSystemCurrency = false;
        s.Currency = QStringLiteral("€");
        s.UpdateUnitTexts();
        context.Locale = QLocale(QLocale::German, QLocale::Germany);
        context.Now = toDayNumber(QDate(2024, 6, 1), QTime(12, 0));
        context.Color = [](SystemColor c) {
            switch (c) {
            case SystemColor::WindowBackground:
                return QStringLiteral("#FFFFFE");
            case SystemColor::ButtonFace:
                return QStringLiteral("#F0F0F0");
            case SystemColor::WindowText:
                return QStringLiteral("#000001");
            case SystemColor::Highlight:
                return QStringLiteral("#3399FF");
            case SystemColor::HighlightedText:
                return QStringLiteral("#FFFFFF");
            }
            return QString();
        };
    }

    TSettings &settings() { return tank.BackupSettings; }
    void useUnits(int length, int volume, int temperature, int hardness) {
        settings().LengthUnit = length;
        settings().VolUnit = volume;
        settings().TempUnit = temperature;
        settings().HardnessUnit = hardness;
        settings().UpdateUnitTexts();
    }

    TFPIItem &addSpecies(TFPI &list, const QString &latName, int kind) {
        TFPIItem &species = list.Add();
        species.Kind = kind;
        species.LatName = latName;
        return species;
    }

    // The page a handler makes of a template naming the tags.
    static QString page(const TTagHandler &handler, const QString &templateText) {
        return ProducePage(templateText, handler);
    }

    TTank tank;
    TViewContext context;
};

} // namespace

TEST_F(ViewHandlers, EmptyAndUnknownTagsAndColours) {
    tank.Name.clear();
    TFPIItem &fish = addSpecies(tank.Fishdata, "Betta splendens", 0);
    TTankTagHandler tankView(tank, context);
    TSpeciesTagHandler speciesView(tank, fish, TSpeciesGroup::Fish, context);
    TEventItem event;
    TEventTagHandler eventView(tank, event, context);

    // Plain tank and event texts are given as "&nbsp;" by the handler, empty
    // species texts and unknown names become the same blank in the page.
    EXPECT_EQ(tankView.Text("name"), "&nbsp;");
    EXPECT_EQ(speciesView.Text("origin"), "");
    EXPECT_EQ(tankView.Text("nosuchtag"), "");
    EXPECT_EQ(page(tankView, "[<#name>][<#Name>][<#nosuchtag>]"), "[&nbsp;][&nbsp;][&nbsp;]");
    EXPECT_EQ(page(speciesView, "[<#origin>][<#comfam>]"), "[&nbsp;][&nbsp;]");
    EXPECT_EQ(page(eventView, "[<#eventname>][<#comments>]"), "[&nbsp;][&nbsp;]");

    const QString colours = "<#tccolor>|<#thcolor>|<#thtcolor>|<#thhcolor>|<#thhtcolor>";
    EXPECT_EQ(page(tankView, colours), "#FFFFFE|#F0F0F0|#000001|#3399FF|#FFFFFF");
    EXPECT_EQ(page(speciesView, colours), "#FFFFFE|#F0F0F0|#000001|#3399FF|#FFFFFF");
    EXPECT_EQ(page(eventView, colours), "#FFFFFE|#F0F0F0|#000001|&nbsp;|&nbsp;");
}

TEST_F(ViewHandlers, TankDataInDisplayUnits) {
    useUnits(1, 1, 1, 1);
    tank.Name = "Wohnzimmer";
    tank.Number = 7;
    tank.Width = 254;
    tank.Height = 50.8;
    tank.Depth = 25.4;
    tank.Volume = 378;
    tank.Date = toDayNumber(QDate(2023, 3, 4), QTime(8, 30, 15));
    tank.ROAvailable = true;
    tank.ROValue = 3;
    tank.ROAmount = 37.8;
    tank.WaterValues[0] = {6.5, 7.25, 0};
    tank.WaterValues[1] = {25, 100, 0};
    tank.WaterValues[2] = {4, 10, 0};
    tank.WaterValues[3] = {8, 12, 0};
    tank.WaterValues[8] = {0, 0.1, 0};
    tank.WaterValues[13] = {10, 40, 0};
    TTankTagHandler view(tank, context);

    struct Case {
        const char *tag;
        const char *text;
    };
    const Case cases[] = {
        {"vunit", "Gal"},
        {"name", "Wohnzimmer"},
        {"number", "7"},
        {"size", "100,00 x 20,00 x 10,00 In"},
        {"volume", "100,00 Gal"},
        {"date", "04.03.2023 08:30:15"},
        {"rounit", "Vorhanden, Verhältnis= 1:3,00 - Abgabemenge= 10,00 Gal/h"},
        {"phmin", "6,50"},
        {"phmax", "7,25"},
        {"tempmin", "77,00 °F"},
        {"tempmax", "212,00 °F"},
        {"khmin", "71,43 ppm"},
        {"ghmax", "214,29 ppm"},
        {"no2min", "0,00"},
        {"no2max", "0,10"},
        {"co2max", "40,00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(view.Text(c.tag), QString::fromUtf8(c.text)) << c.tag;

    tank.ROAvailable = false;
    EXPECT_EQ(view.Text("rounit"), "Nicht Vorhanden");
}

TEST_F(ViewHandlers, ApplianceRows) {
    useUnits(0, 1, 0, 0);
    const double installed = toDayNumber(QDate(2024, 1, 15));
    TApplianceitem &filter = tank.Filters.Add();
    filter = {installed, "Außenfilter", "", 756, 15.5, 24, 30, 1, true, 0};
    TApplianceitem &light = tank.Lights.Add();
    light = {installed, "T5", "Röhre", 2900, 54, 10.5, 365, 2, false, 0};
    TApplianceitem &heater = tank.Heaters.Add();
    heater = {installed, "Stab", "Regler", 200, 100, 6, 0, 1, false, 0};
    TTankTagHandler view(tank, context);

    const QString row = "<tr bgcolor=\"#FFFFFE\">";
    EXPECT_EQ(view.Text("filterdata"),
              row + "<td>1</td><td>1</td><td>15.01.2024</td><td>Außenfilter</td><td>&nbsp;</td>"
                    "<td>200,00</td><td>15,50 W</td><td>24,00</td><td>30</td><td>JA</td></tr>\n");
    // Light output is not a flow and stays as entered.
    EXPECT_EQ(view.Text("lightdata"),
              row + "<td>1</td><td>2</td><td>15.01.2024</td><td>T5</td><td>Röhre</td>"
                    "<td>2900,00</td><td>54,00 W</td><td>10,50</td><td>365</td><td>NEIN</td>"
                    "</tr>\n");
    EXPECT_EQ(view.Text("heaterdata"),
              row + "<td>1</td><td>1</td><td>15.01.2024</td><td>Stab</td><td>Regler</td>"
                    "<td>&nbsp;</td><td>100,00 W</td><td>6,00</td><td>&nbsp;</td><td>&nbsp;</td>"
                    "</tr>\n");

    tank.Filters.Add().Name = "Innenfilter";
    EXPECT_TRUE(view.Text("filterdata").contains("<td>2</td><td>0</td>"));

    struct Empty {
        const char *tag;
        const char *text;
    };
    const Empty empties[] = {
        {"pumpdata", "Keine Pumpen erfasst"},
        {"addappdata", "Keine sonstigen elektrischen Verbraucher erfasst"},
    };
    for (const auto &e : empties)
        EXPECT_EQ(view.Text(e.tag), QString("<tr><td colspan=\"10\">") + e.text + "</td></tr>");
    tank.Lights.Clear();
    EXPECT_EQ(view.Text("lightdata"), "<tr><td colspan=\"10\">Keine Lampen erfasst</td></tr>");
}

TEST_F(ViewHandlers, RootAndGroupTotals) {
    tank.Volume = 200;
    TFPIItem &guppy = addSpecies(tank.Fishdata, "Poecilia reticulata", 0);
    guppy.ComName = "Guppy";
    TStockListItem &g = guppy.StockList.Add();
    g.mQty = 3;
    g.mPrice = 2.5;
    g.mLength = 3;
    g.fQty = 5;
    g.fPrice = 3;
    g.fLength = 5;
    TFPIItem &neon = addSpecies(tank.Fishdata, "Paracheirodon innesi", 0);
    TStockListItem &n = neon.StockList.Add();
    n.jQty = 20;
    n.jPrice = 1.2;
    n.jLength = 2;
    TFPIItem &fern = addSpecies(tank.Plantdata, "Microsorum pteropus", 1);
    TStockListItem &f = fern.StockList.Add();
    f.pQty = 4;
    f.pPrice = 6.5;
    f.pLength = 20;
    addSpecies(tank.Invertdata, "Neocaridina davidi", 2).StockList.Add().jQty = 10;

    TRootTagHandler root(tank, context);
    struct Case {
        const char *tag;
        const char *text;
    };
    const Case cases[] = {
        {"fspeciesnumber", "2"},     {"pspeciesnumber", "1"},      {"ispeciesnumber", "1"},
        {"ftotalnumber", "28,00"},   {"ptotalnumber", "4,00"},     {"itotalnumber", "10,00"},
        {"ftotalcost", "46,50 €"},   {"ptotalcost", "26,00 €"},    {"itotalcost", "0,00 €"},
        {"fpitotalcost", "72,50 €"}, {"ftotallength", "74,00 cm"}, {"flengthperunit", "0,37 cm/L"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(root.Text(c.tag), QString::fromUtf8(c.text)) << c.tag;

    settings().NameSettings = 3;
    TGroupTagHandler fish(tank, TSpeciesGroup::Fish, context);
    EXPECT_EQ(fish.Text("ftotalcost"), "46,50 €");
    EXPECT_EQ(fish.Text("fishdetails"),
              "<tr><td>8 x Guppy (Poecilia reticulata) <br>3 Männchen, 5 Weibchen, 0 Jungtiere"
              "</td></tr>\n"
              "<tr><td>20 x Paracheirodon innesi <br>0 Männchen, 0 Weibchen, 20 Jungtiere"
              "</td></tr>\n");
    EXPECT_FALSE(fish.Knows("plantdetails"));

    TGroupTagHandler plants(tank, TSpeciesGroup::Plants, context);
    EXPECT_EQ(plants.Text("fspeciesnumber"), "1");
    EXPECT_EQ(plants.Text("ftotalnumber"), "4,00");
    EXPECT_EQ(plants.Text("plantdetails"),
              "<tr><td>4 x Microsorum pteropus <br>4 Pflanzen</td></tr>\n");
    EXPECT_FALSE(plants.Knows("ftotallength"));
    EXPECT_FALSE(plants.Knows("fishdetails"));

    TGroupTagHandler inverts(tank, TSpeciesGroup::Invertebrates, context);
    EXPECT_EQ(inverts.Text("ftotalnumber"), "10,00");
    EXPECT_EQ(inverts.Text("ftotallength"), "0,00 cm");
    EXPECT_TRUE(inverts.Text("fishdetails").startsWith("<tr><td>10 x Neocaridina davidi <br>"));

    // Without a volume there is no stocking density.
    tank.Volume = 0;
    const QString noVolume =
        QString::fromUtf8("Aquariuminhalt ist mit 0 angegeben, daher keine Berechnung möglich");
    EXPECT_EQ(root.Text("flengthperunit"), noVolume);
    EXPECT_EQ(fish.Text("flengthperunit"), noVolume);
}

TEST_F(ViewHandlers, SpeciesClassStatistics) {
    TFPIItem &species = addSpecies(tank.Fishdata, "Apistogramma agassizii", 0);
    species.LatFam = "Cichlidae";
    TStockListItem &a = species.StockList.Add();
    a.Date = context.Now - 100;
    a.mQty = 2;
    a.mPrice = 10;
    a.mLength = 7.62;
    a.mAge = 50;
    a.fQty = 1;
    a.fPrice = 4;
    a.fLength = 5.08;
    a.fAge = 20;
    TSpeciesTagHandler view(tank, species, TSpeciesGroup::Fish, context);

    struct Case {
        const char *tag;
        const char *text;
    };
    const Case metric[] = {
        {"name", "Apistogramma agassizii"},
        {"latfam", "Cichlidae"},
        {"maleqty", "2"},
        {"juvenileqty", "0"},
        {"totalqty", "3"},
        {"maletotalprice", "20,00 €"},
        {"totalprice", "24,00 €"},
        {"avgallprice", "8,00 €"},
        {"avgjuvprice", "0,00 €"},
        {"avgmaleage", "5,0 Mon."},
        {"avgfemaleage", "4,0 Mon."},
        {"avgjuvage", "0 Tage"},
    };
    for (const auto &c : metric)
        EXPECT_EQ(view.Text(c.tag), QString::fromUtf8(c.text)) << c.tag;

    // In inches every length tag, class totals included, is converted.
    useUnits(1, 0, 0, 0);
    const Case inches[] = {
        {"maletotallength", "6,00 In"},     {"femaletotallength", "2,00 In"},
        {"juveniletotallength", "0,00 In"}, {"totallength", "8,00 In"},
        {"avgmalelength", "3,00 In"},       {"avgfemalelength", "2,00 In"},
        {"avgjuvlength", "0,00 In"},        {"avgalllength", "2,67 In"},
    };
    for (const auto &c : inches)
        EXPECT_EQ(view.Text(c.tag), QString::fromUtf8(c.text)) << c.tag;
}

TEST_F(ViewHandlers, SpeciesKeepingData) {
    useUnits(1, 0, 1, 1);
    TFPIItem &fish = addSpecies(tank.Fishdata, "Danio rerio", 0);
    fish.wrTOP = fish.wrMID = fish.wrBOT = true;
    fish.kpSWARM = true;
    fish.MinTankLength = 80; // 31.5 in
    fish.MinTankHeight = 37; // 14.57 in
    fish.DiffLevel = 2;
    fish.wvKEEP[0] = {6.5, 7.5, 0};
    fish.wvKEEP[1] = {20, 25, 1};
    fish.wvKEEP[2] = {2, 4, 2};
    fish.wvKEEP[3] = {5, 19, 3};
    fish.wvBREED[1] = {26, 28, 1};
    fish.URLDATA[0] = {"Bilder", "https://example.org/danio"};
    fish.URLDATA[7] = {"", "https://example.org/x"};
    fish.LITDATA[2] = {"S. 12", "Handbuch"};
    TSpeciesTagHandler view(tank, fish, TSpeciesGroup::Fish, context);

    struct Case {
        const char *tag;
        const char *text;
    };
    const Case cases[] = {
        {"waterregion", "Oben Mitte Unten"},
        {"howtokeep", "Im Schwarm "},
        {"mintanklength", "31 In"}, // 31.496 rounds to 31
        {"mintankheight", "15 In"},
        {"difflevel", "2"},
        {"phmin1", "6,50"},
        {"tempmin1", "68,00 °F"},
        {"khmax1", "71,43 ppm"},
        {"ghmin1", "89,29 ppm"},
        {"tempmax2", "82,40 °F"},
        {"phmin2", "0,00"},
        {"url", "<A href=\"https://example.org/danio\">Bilder</A><br>"
                "<A href=\"https://example.org/x\"></A><br>Handbuch:S. 12</A><br>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(view.Text(c.tag), QString::fromUtf8(c.text)) << c.tag;
    fish.wrTOP = fish.wrBOT = false;
    fish.kpSWARM = false;
    fish.kpPAIR = fish.kpSINGLE = true;
    EXPECT_EQ(view.Text("waterregion"), "Mitte ");
    EXPECT_EQ(view.Text("howtokeep"), "Paarweise Einzeln");
    EXPECT_FALSE(view.Knows("plantkind"));

    TFPIItem &plant = addSpecies(tank.Plantdata, "Anubias barteri", 1);
    plant.pkSOLITAIR = plant.pkGROUP = true;
    plant.ppFRONT = true;
    plant.wvKEEP[4] = {30, 60, 14};
    TStockListItem &s = plant.StockList.Add();
    s.pQty = 3;
    s.pPrice = 4.5;
    s.pLength = 12.7;
    TSpeciesTagHandler plantView(tank, plant, TSpeciesGroup::Plants, context);
    const Case plantCases[] = {
        {"plantqty", "3"},
        {"avgplantprice", "4,50 €"},
        {"avgplantheight", "5,00 In"},
        {"plantkind", "Solitär Gruppenpflanze"},
        {"plantplace", "Vorne"},
        {"lmin1", "30,00"},
        {"lmax1", "60,00"},
        {"lmax2", "0,00"},
    };
    for (const auto &c : plantCases)
        EXPECT_EQ(plantView.Text(c.tag), QString::fromUtf8(c.text)) << c.tag;
    EXPECT_FALSE(plantView.Knows("social"));
    EXPECT_FALSE(plantView.Knows("totalqty"));
}

TEST_F(ViewHandlers, StockEntry) {
    TFPIItem &species = addSpecies(tank.Fishdata, "Corydoras paleatus", 0);
    TStockListItem &stock = species.StockList.Add();
    stock.Date = toDayNumber(QDate(2024, 5, 1));
    stock.Origin = "Züchter";
    stock.Breedstatus = 1;
    stock.mQty = 2;
    stock.mPrice = 3.5;
    stock.mLength = 4;
    stock.mAge = 13;
    stock.fQty = 3;
    stock.fPrice = 4;
    stock.fLength = 5;
    stock.fAge = 20;
    stock.jQty = 1;
    stock.jAge = 730;
    stock.pQty = 1; // counted by the totals of a stock entry as well
    stock.pPrice = 1;
    stock.pLength = 1;
    TStockTagHandler view(tank, species, stock, TSpeciesGroup::Fish, context);

    struct Case {
        const char *tag;
        const char *text;
    };
    const Case cases[] = {
        {"name", "Corydoras paleatus"},
        {"date", "01.05.2024"},
        {"origin", "Züchter"},
        {"breedstatus", "NZ"},
        {"maleqty", "2"},
        {"maleprice", "3,50 €"},
        {"maletotalprice", "7,00 €"},
        {"femaletotalprice", "12,00 €"},
        {"malelength", "4,00 cm"},
        {"maletotallength", "8,00 cm"},
        {"femaletotallength", "15,00 cm"},
        {"maleoriginalage", "13 Tage"},
        {"femaleoriginalage", "2,9 Woch."},
        {"juvenileoriginalage", "2 J.+0,0 Mon."},
        {"maleage", "6,4 Woch."},   // 31.5 + 13 days
        {"femaleage", "7,4 Woch."}, // 31.5 + 20 days
        {"totalqty", "7"},
        {"totalprice", "20,00 €"},
        {"totallength", "24,00 cm"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(view.Text(c.tag), QString::fromUtf8(c.text)) << c.tag;

    stock.Breedstatus = 6;
    EXPECT_EQ(page(view, "<#breedstatus>"), "&nbsp;");

    TFPIItem &plant = addSpecies(tank.Plantdata, "Vallisneria spiralis", 1);
    TStockListItem &p = plant.StockList.Add();
    p.Date = stock.Date;
    p.pQty = 10;
    p.pPrice = 0.9;
    p.pLength = 30;
    p.Plantstatus = 3;
    TStockTagHandler plantView(tank, plant, p, TSpeciesGroup::Plants, context);
    const Case plantCases[] = {
        {"plantqty", "10"},
        {"plantprice", "0,90 €"},
        {"planttotalprice", "9,00 €"},
        {"plantheight", "30,00 cm"},
        {"plantkind", "Mutterpflanze im Topf"},
        {"date", "01.05.2024"},
    };
    for (const auto &c : plantCases)
        EXPECT_EQ(plantView.Text(c.tag), QString::fromUtf8(c.text)) << c.tag;
    EXPECT_FALSE(plantView.Knows("maleqty"));
}

TEST(AgeTexts, FollowTheAgeRulesThroughTheStockView) {
    // The ages at purchase of a stock entry go through the shared age text.
    TTank tank;
    TViewContext context;
    context.Locale = QLocale(QLocale::German, QLocale::Germany);
    TFPIItem &species = tank.Fishdata.Add();
    TStockListItem &stock = species.StockList.Add();
    TStockTagHandler view(tank, species, stock, TSpeciesGroup::Fish, context);
    const std::pair<int, const char *> ages[] = {
        {13, "13 Tage"}, {20, "2,9 Woch."}, {90, "3,0 Mon."}, {730, "2 J.+0,0 Mon."}};
    for (const auto &[days, text] : ages) {
        stock.mAge = days;
        EXPECT_EQ(view.Text("maleoriginalage"), QString::fromUtf8(text)) << days;
    }
}

namespace {

// The event kinds of the settings: the 17 standard kinds with their own
// symbols and one user kind whose symbol is the settings' picture 105.
void addEventKinds(TSettings &settings) {
    const char *captions[] = {"Wasserwechsel",
                              "Filterreinigung",
                              "Pumpenreinigung",
                              "Reinigung",
                              "Fische eingesetzt",
                              "Pflanzen eingesetzt",
                              "Wirbellose eingesetzt",
                              "Nachzucht",
                              "Art 8",
                              "Art 9",
                              "Art 10",
                              "Gestorben",
                              "Verkauft",
                              "Getauscht",
                              "Umgesetzt",
                              "Abgegeben",
                              "Entfernt"};
    for (int id = 0; id <= LastStandardEventKind; ++id) {
        TUsereventItem &kind = settings.ESettings->Add();
        kind.EventIndex = id;
        kind.EventImageIndex = id;
        kind.Caption = QString::fromUtf8(captions[id]);
    }
    TUsereventItem &fertiliser = settings.ESettings->Add();
    fertiliser.EventIndex = 101;
    fertiliser.EventImageIndex = 105;
    fertiliser.Caption = QString::fromUtf8("Düngung");
    fertiliser.HasValue = true;
    fertiliser.UnitCaption = "ml";
    settings.Imagelist->Add().ImageIndex = 104;
    settings.Imagelist->Add().ImageIndex = 105;
}

TUsereventItem &addUserEvent(TEventItem &event, int kind) {
    TUsereventItem &item = event.UserEvents.Add();
    item.EventIndex = kind;
    return item;
}

} // namespace

TEST_F(ViewHandlers, EventHeadAndUserEvents) {
    addEventKinds(settings());
    useUnits(0, 2, 0, 0);
    tank.Filters.Add().Name = "Hauptfilter";
    TEventItem event;
    event.Date = toDayNumber(QDate(2024, 2, 29));
    event.Time = toDayNumber(QDate(1899, 12, 30), QTime(18, 5, 9));
    event.Name = "Pflege";
    TEventTagHandler view(tank, event, context);

    EXPECT_EQ(view.Text("date"), "29.02.2024");
    EXPECT_EQ(view.Text("time"), "18:05:09");
    EXPECT_EQ(view.Text("eventname"), "Pflege");
    EXPECT_EQ(view.Text("comments"), "&nbsp;");
    event.Remark = "Wasser\r\ntrüb\nFilter";
    EXPECT_EQ(view.Text("comments"), "Wasser<br>trüb<br>Filter");
    EXPECT_EQ(view.Text("etable"), "<tr valign=\"top\"><td colspan=\"2\">&nbsp;</td></tr>\n");

    TUsereventItem &water = addUserEvent(event, EventWaterChange);
    water.Wateramount = 55.45;
    water.ROWateramount = 11.09;
    water.Comment = "halb";
    addUserEvent(event, EventFilterCleaning).Filternumber = 0;
    addUserEvent(event, EventPumpCleaning).Filternumber = 0; // no pump
    TUsereventItem &sale = addUserEvent(event, EventSale);
    sale.Latname = "Betta splendens";
    sale.Soldamount = 15;
    TUsereventItem &fertiliser = addUserEvent(event, 101);
    fertiliser.Value = 5;
    TUsereventItem &gone = addUserEvent(event, 140);
    gone.Caption = "Alt";
    gone.HasValue = true;
    gone.Value = 2;
    gone.UnitCaption = "g";
    gone.EventImageIndex = 104;
    gone.Comment = "Kind\r\ngelöscht";

    const QString high = "<tr><td colspan=\"2\" bgcolor=\"#3399FF\"><font color=\"#FFFFFF\">";
    const QString end = "</font></td></tr>\n";
    const QString details = "<tr valign=\"top\"><td width=\"25\">";
    EXPECT_EQ(view.Text("etable"),
              high + "Wasserwechsel" + end + details +
                  "<img src=\"XXEVIMG0\"></td><td>10,00 Gal<br>2,00 Gal<br>halb<br></td></tr>\n" +
                  high + "Filterreinigung" + end + details +
                  "<img src=\"XXEVIMG1\"></td><td>Hauptfilter<br><br></td></tr>\n" + high +
                  "Pumpenreinigung" + end + details +
                  "<img src=\"XXEVIMG2\"></td><td>?<br><br></td></tr>\n" + high + "Verkauft" + end +
                  details +
                  "<img src=\"XXEVIMG12\"></td><td>Betta splendens<br>15,00 €<br><br></td>"
                  "</tr>\n" +
                  high + "Düngung" + end + details +
                  "<img src=\"XXEVIMG18\"></td><td>5,00 ml<br><br></td></tr>\n" +
                  "<tr><td colspan=\"2\" bgcolor=\"#FFFFFE\">Alt</td></tr>\n" + details +
                  "<img src=\"XXEVIMG17\"></td><td>2,00 g<br>Kind<br>gelöscht<br></td></tr>\n");

    // A kind without symbol gives an empty icon cell.
    settings().ESettings->Items(EventSale).EventImageIndex = 999;
    EXPECT_TRUE(view.Text("etable").contains(details + "&nbsp;</td><td>Betta splendens<br>"));
}

TEST_F(ViewHandlers, EventMeasurementsWithChecks) {
    useUnits(0, 0, 1, 0);
    auto define = [this](int slot, int kind, const char *caption, const char *unit) {
        MeasurementDefinition &d = settings().MSettings[std::size_t(slot)];
        d.kind = kind;
        d.Caption = QString::fromUtf8(caption);
        d.UnitCaption = QString::fromUtf8(unit);
        return &d;
    };
    define(0, 0, "pH", "");
    define(1, 1, "Temperatur", "°C");
    define(2, 2, "KH", "dKH");
    define(4, 15, "Leere Zeile", ""); // a slot without caption is left out below
    settings().MSettings[4].Caption.clear();
    MeasurementDefinition *light = define(5, 14, "Licht", "klx");
    light->Minvalue = 10;
    light->Maxvalue = 20;
    define(6, -1, "Notiz", "");
    define(100, 13, "Calc CO2", "mg/l");

    tank.WaterValues[0] = {6.5, 7.5, 0};
    tank.WaterValues[1] = {26, 28, 0};
    TFPIItem &tetra = addSpecies(tank.Fishdata, "Hyphessobrycon", 0);
    tetra.wvKEEP[0] = {6.0, 7.5, 0};
    tetra.wvKEEP[1] = {22, 26, 1};
    TFPIItem &soft = addSpecies(tank.Fishdata, "Nannostomus", 0);
    soft.wvKEEP[0] = {5.0, 6.8, 0};
    soft.wvKEEP[1] = {24, 0, 1}; // an open range is not checked
    addSpecies(tank.Plantdata, "Cryptocoryne", 1).wvKEEP[0] = {6.0, 8.0, 0};

    TEventItem event;
    event.Values[0] = 7.0;
    event.Values[1] = 25;
    event.Values[2] = NotMeasured;
    event.Values[5] = 30;
    event.Values[6] = 1;
    event.Values[100] = NotMeasured;
    TEventTagHandler view(tank, event, context);

    const auto row = [](const QString &caption, const QString &value, const QString &unit,
                        const QStringList &colors) {
        QString text = "<tr valign=\"top\"><td>" + caption + "</td><td align=\"right\">" + value +
                       "</td><td>" + unit + "</td>";
        for (const QString &c : colors)
            text += "<td bgcolor=\"" + c + "\">&nbsp;</td>";
        return text + "</tr>\n";
    };
    const QString red = "#FF0000", green = "#00FF00", window = "#FFFFFE";
    EXPECT_EQ(view.Text("table").toStdString(),
              QString(row("pH", "7,000", "&nbsp;", {red, green, window, green}) +
                      row("Temperatur", "77,000", "°F", {green, window, window, red}) +
                      row("KH", "&nbsp;", "dKH", {window, window, window, window}) +
                      row("Licht", "30,000", "klx", {window, window, window, red}) +
                      row("Notiz", "1,000", "&nbsp;", {window, window, window, window}) +
                      row("Calc CO2", "&nbsp;", "mg/l", {window, window, window, window}))
                  .toStdString());
}

// The computed CO2 is shown from the event's pH and KH, whatever slot 100
// of the settings or of the event holds.
TEST_F(ViewHandlers, EventShowsTheComputedCO2) {
    for (auto &d : settings().MSettings)
        d.kind = -1;
    settings().MSettings[0] = {0, "pH", "pH", "", 6, 8, 0};
    settings().MSettings[1] = {2, "KH", "KH", "", 4, 10, 0};
    tank.WaterValues[13] = {10, 20, 13};
    TEventItem event;
    event.Values[0] = 7.0L;
    event.Values[1] = 10;
    event.Values[100] = 0; // stale
    const QString table = TEventTagHandler(tank, event, context).Text("table");
    EXPECT_TRUE(table.contains("<td>Calc CO2</td><td align=\"right\">28,144</td><td>mg/l</td>"
                               "<td bgcolor=\"#FFFFFE\">&nbsp;</td>"
                               "<td bgcolor=\"#FFFFFE\">&nbsp;</td>"
                               "<td bgcolor=\"#FFFFFE\">&nbsp;</td>"
                               "<td bgcolor=\"#FF0000\">&nbsp;</td>"))
        << table.toStdString();
}

TEST_F(ViewHandlers, InstalledTemplatesUseTheTagsOfTheirViews) {
    TFPIItem &fish = addSpecies(tank.Fishdata, "Betta splendens", 0);
    TStockListItem &stock = fish.StockList.Add();
    TEventItem event;
    const TTankTagHandler tankView(tank, context);
    const TRootTagHandler root(tank, context);
    const TEventTagHandler eventView(tank, event, context);

    struct View {
        QString file;
        std::unique_ptr<TTagHandler> handler;
    };
    std::vector<View> views;
    for (TSpeciesGroup group :
         {TSpeciesGroup::Fish, TSpeciesGroup::Plants, TSpeciesGroup::Invertebrates}) {
        views.push_back(
            {GroupTemplateFile(group), std::make_unique<TGroupTagHandler>(tank, group, context)});
        views.push_back({SpeciesTemplateFile(group),
                         std::make_unique<TSpeciesTagHandler>(tank, fish, group, context)});
        views.push_back({StockTemplateFile(group),
                         std::make_unique<TStockTagHandler>(tank, fish, stock, group, context)});
    }
    std::vector<std::pair<QString, const TTagHandler *>> all{
        {TankTemplateFile, &tankView}, {RootTemplateFile, &root}, {EventTemplateFile, &eventView}};
    for (const View &v : views)
        all.emplace_back(v.file, v.handler.get());
    ASSERT_EQ(all.size(), 12u);

    const QString folder = QStringLiteral(KORVANE_TEST_FIXTURES "/../../install/template/");
    for (const char *language : {"de", "en", "it"}) {
        for (const auto &[file, handler] : all) {
            const QString path = folder + language + "/" + file;
            const std::optional<QString> text = ReadTemplateFile(path);
            ASSERT_TRUE(text.has_value()) << path.toStdString();
            QStringList used = TemplateTagNames(*text);
            QStringList known = handler->TagNames();
            for (const QString &tag : used)
                EXPECT_TRUE(handler->Knows(tag))
                    << path.toStdString() << ": unknown tag " << tag.toStdString();
            for (const QString &tag : known)
                EXPECT_TRUE(used.contains(tag))
                    << path.toStdString() << ": tag not shown " << tag.toStdString();
        }
    }
}
