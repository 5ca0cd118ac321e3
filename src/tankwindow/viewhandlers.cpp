#include "tankwindow/viewhandlers.h"

#include "common/agetext.h"
#include "common/coretext.h"
#include "common/numbertext.h"
#include "document/tank.h"
#include "settings/eventsymbols.h"
#include "settings/measurementkind.h"
#include "settings/settings.h"
#include "tankwindow/eventrules.h"
#include "tankwindow/imagerequest.h"

#include <QCoreApplication>

namespace korvane {

namespace {

// Number and unit texts of one view.
class Texts {
public:
    Texts(const TTank &tank, const TViewContext &context)
        : m_settings(tank.Settings()), m_locale(context.Locale), m_now(context.Now) {}

    const TSettings &settings() const { return m_settings; }
    double now() const { return m_now; }

    QString number(long double value, int decimals) const {
        return numberText(static_cast<double>(value), decimals, m_locale);
    }
    QString money(long double value) const {
        return moneyText(static_cast<double>(value), m_locale);
    }
    QString age(double days) const { return ageText(days, m_locale); }
    QString date(double day) const { return viewtext::date(day, m_locale); }

    // Stored centimetres in the display length unit.
    long double length(long double cm) const { return LengthToDisplay(m_settings, cm); }
    long double volume(long double litres) const { return VolumeToDisplay(m_settings, litres); }
    long double temperature(long double celsius) const {
        return TempToDisplay(m_settings, celsius);
    }
    long double hardness(long double degrees) const {
        return HardnessToDisplay(m_settings, degrees);
    }

    QString withCurrency(const QString &text) const {
        return text + u' ' + m_settings.CurrencyText;
    }
    QString withLength(const QString &text) const {
        return text + u' ' + m_settings.LengthUnitText;
    }
    QString withVolume(const QString &text) const {
        return text + u' ' + m_settings.VolumeUnitText;
    }
    // Amounts of money: two decimals and the currency.
    QString price(long double value) const { return withCurrency(number(value, 2)); }
    // A stored length converted, two decimals and the unit.
    QString lengthText(long double cm) const { return withLength(number(length(cm), 2)); }
    QString temperatureText(long double celsius) const {
        return number(temperature(celsius), 2) + u' ' + m_settings.TempUnitText;
    }
    QString khText(long double degrees) const {
        return number(hardness(degrees), 2) + u' ' + m_settings.KHUnitText;
    }
    QString ghText(long double degrees) const {
        return number(hardness(degrees), 2) + u' ' + m_settings.GHUnitText;
    }

private:
    const TSettings &m_settings;
    QLocale m_locale;
    double m_now;
};

// Each set flag's word; all but the last are followed by a blank.
QString flagWords(bool first, const char *firstWord, bool second, const char *secondWord,
                  bool third, const char *thirdWord) {
    QString text;
    if (first)
        text += CoreText::tr(firstWord) + u' ';
    if (second)
        text += CoreText::tr(secondWord) + u' ';
    if (third)
        text += CoreText::tr(thirdWord);
    return text;
}

// ---------------------------------------------------------------------------
// Totals shared by the root and the group views

using AddTag = std::function<void(const QString &, std::function<QString()>)>;

void addListTotals(const AddTag &add, const QString &prefix, const TFPI &list, const Texts &t) {
    add(prefix + "speciesnumber", [&list] { return QString::number(list.Count()); });
    add(prefix + "totalnumber",
        [&list, t] { return t.number(static_cast<double>(list.TotalCount()), 2); });
    add(prefix + "totalcost", [&list, t] { return t.price(list.TotalValue()); });
}

QString lengthPerVolume(const TTank &tank, const TFPI &list, const Texts &texts) {
    const long double volume = texts.volume(tank.Volume);
    if (volume == 0)
        return CoreText::tr("Aquariuminhalt ist mit 0 angegeben, daher keine Berechnung möglich");
    const long double length = texts.length(list.TotalLength());
    return texts.number(length / volume, 2) + u' ' + texts.settings().LengthUnitText + u'/' +
           texts.settings().VolumeUnitText;
}

// ---------------------------------------------------------------------------
// Appliance rows of the tank view

enum class ApplianceTable { Flow, Lights, Heaters };

QString applianceRows(const TAppliance &list, ApplianceTable table, const char *emptyText,
                      const Texts &texts, const QString &rowColor) {
    if (list.Count() == 0)
        return QStringLiteral("<tr><td colspan=\"10\">") + CoreText::tr(emptyText) +
               QStringLiteral("</td></tr>");
    const QString blank = QStringLiteral("&nbsp;");
    QString rows;
    for (int i = 0; i < list.Count(); ++i) {
        const TApplianceitem &item = list.Items(i);
        QString power = blank;
        if (table == ApplianceTable::Flow)
            power = texts.number(texts.volume(item.Power), 2);
        else if (table == ApplianceTable::Lights)
            power = texts.number(item.Power, 2);
        const bool heater = table == ApplianceTable::Heaters;
        const QStringList cells{
            QString::number(i + 1),
            QString::number(item.Qty),
            texts.date(item.Date),
            viewtext::plain(item.Name),
            viewtext::plain(item.Kind),
            power,
            texts.number(item.EPower, 2) + QStringLiteral(" W"),
            texts.number(item.Ontime, 2),
            heater ? blank : texts.number(item.Change, 0),
            heater ? blank : (item.Schedule ? CoreText::tr("JA") : CoreText::tr("NEIN")),
        };
        rows += QStringLiteral("<tr bgcolor=\"") + rowColor + QStringLiteral("\">");
        for (const QString &cell : cells)
            rows += QStringLiteral("<td>") + cell + QStringLiteral("</td>");
        rows += QStringLiteral("</tr>\n");
    }
    return rows;
}

// ---------------------------------------------------------------------------
// Species views

// The keeping ("1") or breeding ("2") ranges of pH, temperature, KH and GH.
void addRangeTags(const AddTag &add, const std::array<TRangeItem, SpeciesRangeCount> &ranges,
                  const QString &suffix, const Texts &t) {
    add("phmin" + suffix, [&ranges, t] { return t.number(ranges[0].Min, 2); });
    add("phmax" + suffix, [&ranges, t] { return t.number(ranges[0].Max, 2); });
    add("tempmin" + suffix, [&ranges, t] { return t.temperatureText(ranges[1].Min); });
    add("tempmax" + suffix, [&ranges, t] { return t.temperatureText(ranges[1].Max); });
    add("khmin" + suffix, [&ranges, t] { return t.khText(ranges[2].Min); });
    add("khmax" + suffix, [&ranges, t] { return t.khText(ranges[2].Max); });
    add("ghmin" + suffix, [&ranges, t] { return t.ghText(ranges[3].Min); });
    add("ghmax" + suffix, [&ranges, t] { return t.ghText(ranges[3].Max); });
}

QString linkList(const TFPIItem &species) {
    QString text;
    for (const TLinkSlot &slot : species.URLDATA) {
        if (slot.IsEmpty())
            continue;
        text += QStringLiteral("<A href=\"") + slot.URL + QStringLiteral("\">") + slot.Description +
                QStringLiteral("</A><br>");
    }
    for (const TLinkSlot &slot : species.LITDATA) {
        if (slot.IsEmpty())
            continue;
        text += slot.URL + u':' + slot.Description + QStringLiteral("</A><br>");
    }
    return text;
}

} // namespace

QString GroupTemplateFile(TSpeciesGroup group) {
    switch (group) {
    case TSpeciesGroup::Plants:
        return QStringLiteral("pmtempl.htm");
    case TSpeciesGroup::Invertebrates:
        return QStringLiteral("imtempl.htm");
    case TSpeciesGroup::Fish:
        break;
    }
    return QStringLiteral("fmtempl.htm");
}

QString SpeciesTemplateFile(TSpeciesGroup group) {
    switch (group) {
    case TSpeciesGroup::Plants:
        return QStringLiteral("pdtempl.htm");
    case TSpeciesGroup::Invertebrates:
        return QStringLiteral("idtempl.htm");
    case TSpeciesGroup::Fish:
        break;
    }
    return QStringLiteral("fdtempl.htm");
}

QString StockTemplateFile(TSpeciesGroup group) {
    switch (group) {
    case TSpeciesGroup::Plants:
        return QStringLiteral("pstempl.htm");
    case TSpeciesGroup::Invertebrates:
        return QStringLiteral("istempl.htm");
    case TSpeciesGroup::Fish:
        break;
    }
    return QStringLiteral("fstempl.htm");
}

// ---------------------------------------------------------------------------

TTankTagHandler::TTankTagHandler(const TTank &tank, const TViewContext &context) {
    AddColorTags(context, true);
    const Texts t(tank, context);
    auto keep = [t](auto f) { return [t, f] { return f(t); }; };
    const TSettings &s = tank.Settings();

    Add("vunit", [&s] { return s.VolumeUnitText; });
    Add("name", [&tank] { return viewtext::plain(tank.Name); });
    Add("number", [&tank] { return QString::number(tank.Number); });
    Add("size", keep([&tank](const Texts &t) {
            return t.number(t.length(tank.Width), 2) + QStringLiteral(" x ") +
                   t.number(t.length(tank.Height), 2) + QStringLiteral(" x ") +
                   t.withLength(t.number(t.length(tank.Depth), 2));
        }));
    Add("volume",
        keep([&tank](const Texts &t) { return t.withVolume(t.number(t.volume(tank.Volume), 2)); }));
    const QLocale locale = context.Locale;
    Add("date", [&tank, locale] { return viewtext::dateTime(tank.Date, locale); });
    Add("rounit", keep([&tank](const Texts &t) {
            if (!tank.ROAvailable)
                return CoreText::tr("Nicht Vorhanden");
            return CoreText::tr("Vorhanden") + QStringLiteral(", ") + CoreText::tr("Verhältnis") +
                   QStringLiteral("= 1:") + t.number(tank.ROValue, 2) + QStringLiteral(" - ") +
                   CoreText::tr("Abgabemenge") + QStringLiteral("= ") +
                   t.withVolume(t.number(t.volume(tank.ROAmount), 2)) + QStringLiteral("/h");
        }));

    struct ApplianceTag {
        const char *tag;
        const TAppliance *list;
        ApplianceTable table;
        const char *emptyText;
    };
    const ApplianceTag appliances[] = {
        {"filterdata", &tank.Filters, ApplianceTable::Flow,
         QT_TRANSLATE_NOOP("Korvane", "Keine Filter erfasst")},
        {"lightdata", &tank.Lights, ApplianceTable::Lights,
         QT_TRANSLATE_NOOP("Korvane", "Keine Lampen erfasst")},
        {"pumpdata", &tank.Pumps, ApplianceTable::Flow,
         QT_TRANSLATE_NOOP("Korvane", "Keine Pumpen erfasst")},
        {"heaterdata", &tank.Heaters, ApplianceTable::Heaters,
         QT_TRANSLATE_NOOP("Korvane", "Keine Heizer erfasst")},
        {"addappdata", &tank.AddAppliances, ApplianceTable::Flow,
         QT_TRANSLATE_NOOP("Korvane", "Keine sonstigen elektrischen Verbraucher erfasst")},
    };
    const auto color = context.Color;
    for (const ApplianceTag &a : appliances) {
        Add(a.tag, keep([a, color](const Texts &t) {
                return applianceRows(*a.list, a.table, a.emptyText, t,
                                     color(SystemColor::WindowBackground));
            }));
    }

    // Target water values in their fixed order pH, temperature, KH, GH, then
    // ten values shown without unit.
    const auto &targets = tank.WaterValues;
    Add("phmin", [&targets, t] { return t.number(targets[0].Min, 2); });
    Add("phmax", [&targets, t] { return t.number(targets[0].Max, 2); });
    Add("tempmin", [&targets, t] { return t.temperatureText(targets[1].Min); });
    Add("tempmax", [&targets, t] { return t.temperatureText(targets[1].Max); });
    Add("khmin", [&targets, t] { return t.khText(targets[2].Min); });
    Add("khmax", [&targets, t] { return t.khText(targets[2].Max); });
    Add("ghmin", [&targets, t] { return t.ghText(targets[3].Min); });
    Add("ghmax", [&targets, t] { return t.ghText(targets[3].Max); });
    const char *plainTargets[] = {"lw",  "dicht", "o2",  "fe", "no2",
                                  "no3", "po4",   "nh4", "cu", "co2"};
    for (int i = 0; i < 10; ++i) {
        const TRangeItem &range = targets[std::size_t(i + 4)];
        Add(QString::fromLatin1(plainTargets[i]) + "min",
            keep([&range](const Texts &t) { return t.number(range.Min, 2); }));
        Add(QString::fromLatin1(plainTargets[i]) + "max",
            keep([&range](const Texts &t) { return t.number(range.Max, 2); }));
    }
}

TRootTagHandler::TRootTagHandler(const TTank &tank, const TViewContext &context) {
    AddColorTags(context, true);
    const Texts t(tank, context);
    const auto add = [this](const QString &tag, std::function<QString()> f) {
        Add(tag, std::move(f));
    };
    addListTotals(add, "f", tank.Fishdata, t);
    addListTotals(add, "p", tank.Plantdata, t);
    addListTotals(add, "i", tank.Invertdata, t);
    add("fpitotalcost", [&tank, t] {
        return t.price(tank.Fishdata.TotalValue() + tank.Plantdata.TotalValue() +
                       tank.Invertdata.TotalValue());
    });
    add("ftotallength", [&tank, t] { return t.lengthText(tank.Fishdata.TotalLength()); });
    add("flengthperunit", [&tank, t] { return lengthPerVolume(tank, tank.Fishdata, t); });
}

TGroupTagHandler::TGroupTagHandler(const TTank &tank, TSpeciesGroup group,
                                   const TViewContext &context) {
    AddColorTags(context, true);
    const Texts t(tank, context);
    const auto add = [this](const QString &tag, std::function<QString()> f) {
        Add(tag, std::move(f));
    };
    const TFPI &list = SpeciesList(tank, group);
    addListTotals(add, "f", list, t);
    if (group == TSpeciesGroup::Plants) {
        add("plantdetails", [&tank, &list] {
            QString rows;
            for (int i = 0; i < list.Count(); ++i) {
                const TFPIItem &species = list.Items(i);
                const QString count = QString::number(species.StockList.Count(StockPlants));
                rows += QStringLiteral("<tr><td>") + count + QStringLiteral(" x ") +
                        tank.DisplayName(species) + QStringLiteral(" <br>") + count + u' ' +
                        CoreText::tr("Pflanzen") + QStringLiteral("</td></tr>\n");
            }
            return rows;
        });
        return;
    }
    add("ftotallength", [&list, t] { return t.lengthText(list.TotalLength()); });
    add("flengthperunit", [&tank, &list, t] { return lengthPerVolume(tank, list, t); });
    add("fishdetails", [&tank, &list] {
        QString rows;
        for (int i = 0; i < list.Count(); ++i) {
            const TFPIItem &species = list.Items(i);
            const TStockList &stock = species.StockList;
            rows += QStringLiteral("<tr><td>") + QString::number(stock.Count(StockAll)) +
                    QStringLiteral(" x ") + tank.DisplayName(species) + QStringLiteral(" <br>") +
                    QString::number(stock.Count(StockMales)) + u' ' + CoreText::tr("Männchen") +
                    QStringLiteral(", ") + QString::number(stock.Count(StockFemales)) + u' ' +
                    CoreText::tr("Weibchen") + QStringLiteral(", ") +
                    QString::number(stock.Count(StockJuveniles)) + u' ' +
                    CoreText::tr("Jungtiere") + QStringLiteral("</td></tr>\n");
        }
        return rows;
    });
}

TSpeciesTagHandler::TSpeciesTagHandler(const TTank &tank, const TFPIItem &species,
                                       TSpeciesGroup group, const TViewContext &context) {
    AddColorTags(context, true);
    const Texts t(tank, context);
    const auto add = [this](const QString &tag, std::function<QString()> f) {
        Add(tag, std::move(f));
    };
    const TStockList &stock = species.StockList;

    add("name", [&tank, &species] { return tank.DisplayName(species); });
    add("latfam", [&species] { return species.LatFam; });
    add("comfam", [&species] { return species.ComFam; });
    add("mintanklength", [&species, t] {
        return t.withLength(
            QString::number(LengthToDisplayRounded(t.settings(), species.MinTankLength)));
    });
    add("mintankheight", [&species, t] {
        return t.withLength(
            QString::number(LengthToDisplayRounded(t.settings(), species.MinTankHeight)));
    });
    add("difflevel", [&species] { return QString::number(species.DiffLevel); });
    addRangeTags(add, species.wvKEEP, "1", t);
    addRangeTags(add, species.wvBREED, "2", t);
    add("origin", [&species] { return species.Origin; });
    add("sex", [&species] { return species.Sex; });
    add("food", [&species] { return species.Food; });
    add("breed", [&species] { return species.Breed; });
    add("keep", [&species] { return species.Keep; });
    add("comments", [&species] { return species.Comments; });
    add("url", [&species] { return linkList(species); });

    if (group == TSpeciesGroup::Plants) {
        add("plantqty", [&stock] { return QString::number(stock.Count(StockPlants)); });
        add("avgplantprice",
            [&stock, t] { return t.withCurrency(t.money(stock.AveragePrice(StockPlants))); });
        add("avgplantheight", [&stock, t] {
            return t.withLength(t.money(t.length(stock.AverageLength(StockPlants))));
        });
        add("plantkind", [&species] {
            return flagWords(species.pkSWIM, QT_TRANSLATE_NOOP("Korvane", "Schwimmpflanze"),
                             species.pkSOLITAIR, QT_TRANSLATE_NOOP("Korvane", "Solitär"),
                             species.pkGROUP, QT_TRANSLATE_NOOP("Korvane", "Gruppenpflanze"));
        });
        add("plantplace", [&species] {
            return flagWords(species.ppBACK, QT_TRANSLATE_NOOP("Korvane", "Hinten"), species.ppMID,
                             QT_TRANSLATE_NOOP("Korvane", "Mitte"), species.ppFRONT,
                             QT_TRANSLATE_NOOP("Korvane", "Vorne"));
        });
        add("lmin1", [&species, t] { return t.number(species.wvKEEP[4].Min, 2); });
        add("lmax1", [&species, t] { return t.number(species.wvKEEP[4].Max, 2); });
        add("lmin2", [&species, t] { return t.number(species.wvBREED[4].Min, 2); });
        add("lmax2", [&species, t] { return t.number(species.wvBREED[4].Max, 2); });
        return;
    }

    add("social", [&species] { return species.Social; });
    add("waterregion", [&species] {
        return flagWords(species.wrTOP, QT_TRANSLATE_NOOP("Korvane", "Oben"), species.wrMID,
                         QT_TRANSLATE_NOOP("Korvane", "Mitte"), species.wrBOT,
                         QT_TRANSLATE_NOOP("Korvane", "Unten"));
    });
    add("howtokeep", [&species] {
        return flagWords(species.kpSWARM, QT_TRANSLATE_NOOP("Korvane", "Im Schwarm"),
                         species.kpPAIR, QT_TRANSLATE_NOOP("Korvane", "Paarweise"),
                         species.kpSINGLE, QT_TRANSLATE_NOOP("Korvane", "Einzeln"));
    });

    struct ClassTags {
        int stockClass;
        const char *qty, *totalPrice, *totalLength, *avgPrice, *avgLength, *avgAge;
    };
    const ClassTags classes[] = {
        {StockMales, "maleqty", "maletotalprice", "maletotallength", "avgmaleprice",
         "avgmalelength", "avgmaleage"},
        {StockFemales, "femaleqty", "femaletotalprice", "femaletotallength", "avgfemaleprice",
         "avgfemalelength", "avgfemaleage"},
        {StockJuveniles, "juvenileqty", "juveniletotalprice", "juveniletotallength", "avgjuvprice",
         "avgjuvlength", "avgjuvage"},
        {StockAll, "totalqty", "totalprice", "totallength", "avgallprice", "avgalllength",
         "avgallage"},
    };
    for (const ClassTags &c : classes) {
        const int k = c.stockClass;
        add(c.qty, [&stock, k] { return QString::number(stock.Count(k)); });
        add(c.totalPrice, [&stock, t, k] { return t.price(stock.ValueSum(k)); });
        add(c.totalLength,
            [&stock, t, k] { return t.withLength(t.money(t.length(stock.LengthSum(k)))); });
        add(c.avgPrice, [&stock, t, k] { return t.withCurrency(t.money(stock.AveragePrice(k))); });
        add(c.avgLength,
            [&stock, t, k] { return t.withLength(t.money(t.length(stock.AverageLength(k)))); });
        add(c.avgAge, [&stock, t, k] { return t.age(stock.AverageAge(k, t.now())); });
    }
}

TStockTagHandler::TStockTagHandler(const TTank &tank, const TFPIItem &species,
                                   const TStockListItem &stock, TSpeciesGroup group,
                                   const TViewContext &context) {
    AddColorTags(context, true);
    const Texts t(tank, context);
    const auto add = [this](const QString &tag, std::function<QString()> f) {
        Add(tag, std::move(f));
    };

    add("name", [&tank, &species] { return tank.DisplayName(species); });
    add("date", [&stock, t] { return t.date(stock.Date); });
    add("origin", [&stock] { return stock.Origin; });
    add("comments", [&stock] { return stock.Comments; });

    if (group == TSpeciesGroup::Plants) {
        add("plantqty", [&stock] { return QString::number(stock.pQty); });
        add("plantprice", [&stock, t] { return t.price(stock.pPrice); });
        add("planttotalprice", [&stock, t] { return t.price(stock.pQty * stock.pPrice); });
        add("plantheight", [&stock, t] { return t.lengthText(stock.pLength); });
        add("plantkind", [&stock] { return stock.PlantstatusText(); });
        return;
    }

    struct ClassTags {
        const std::int32_t *qty;
        const std::int32_t *age;
        const double *price;
        const double *length;
        const char *prefix;
    };
    const ClassTags classes[] = {
        {&stock.mQty, &stock.mAge, &stock.mPrice, &stock.mLength, "male"},
        {&stock.fQty, &stock.fAge, &stock.fPrice, &stock.fLength, "female"},
        {&stock.jQty, &stock.jAge, &stock.jPrice, &stock.jLength, "juvenile"},
    };
    for (const ClassTags &c : classes) {
        const QString p = QString::fromLatin1(c.prefix);
        add(p + "qty", [c] { return QString::number(*c.qty); });
        add(p + "price", [c, t] { return t.price(*c.price); });
        add(p + "totalprice", [c, t] { return t.price(*c.qty * *c.price); });
        add(p + "length", [c, t] { return t.lengthText(*c.length); });
        add(p + "originalage", [c, t] { return t.age(*c.age); });
        add(p + "age", [c, &stock, t] { return t.age(t.now() - stock.Date + *c.age); });
        add(p + "totallength",
            [c, t] { return t.withLength(t.money(t.length(*c.length) * *c.qty)); });
    }
    add("totalqty", [&stock] { return QString::number(stock.TotalCount()); });
    add("totalprice", [&stock, t] { return t.price(stock.TotalValue()); });
    add("totallength",
        [&stock, t] { return t.withLength(t.money(t.length(stock.TotalLength()))); });
    add("breedstatus", [&stock] { return stock.BreedstatusText(); });
}

// ---------------------------------------------------------------------------
// Event view

namespace {

inline constexpr const char *Red = "#FF0000";
inline constexpr const char *Green = "#00FF00";

// The item's kind in the settings, or nullptr when it no longer exists.
const TUsereventItem *kindOf(const TSettings &settings, const TUsereventItem &item) {
    const TUsereventlist &kinds = *settings.ESettings;
    const int position = kinds.IndexOfKind(item.EventIndex);
    return position >= 0 && position < kinds.Count() ? &kinds.Items(position) : nullptr;
}

QString applianceName(const TAppliance &list, int index) {
    return index >= 0 && index < list.Count() ? list.Items(index).Name : QStringLiteral("?");
}

bool namesAndValueKind(int kind) {
    return (kind >= EventNewFish && kind <= 8) || (kind >= EventDeath && kind <= EventExchange) ||
           kind == EventGivenAway || kind == EventRemoved;
}

QString userEventRows(const TTank &tank, const TEventItem &event, const Texts &t,
                      const TViewContext &context) {
    if (event.UserEvents.Count() == 0)
        return QStringLiteral("<tr valign=\"top\"><td colspan=\"2\">&nbsp;</td></tr>\n");
    const TSettings &settings = t.settings();
    QString rows;
    for (int i = 0; i < event.UserEvents.Count(); ++i) {
        const TUsereventItem &item = event.UserEvents.Items(i);
        const TUsereventItem *kind = kindOf(settings, item);
        if (kind) {
            rows += QStringLiteral("<tr><td colspan=\"2\" bgcolor=\"") +
                    context.Color(SystemColor::Highlight) + QStringLiteral("\"><font color=\"") +
                    context.Color(SystemColor::HighlightedText) + QStringLiteral("\">") +
                    kind->Caption + QStringLiteral("</font></td></tr>\n");
        } else {
            rows += QStringLiteral("<tr><td colspan=\"2\" bgcolor=\"") +
                    context.Color(SystemColor::WindowBackground) + QStringLiteral("\">") +
                    item.Caption + QStringLiteral("</td></tr>\n");
        }
        const bool hasValue = kind ? kind->HasValue : item.HasValue;
        const QString &unit = kind ? kind->UnitCaption : item.UnitCaption;
        const int id = item.EventIndex;

        QString details;
        const auto line = [&details](const QString &text) { details += text + "<br>"; };
        const auto valueLine = [&] {
            if (hasValue)
                line(t.money(item.Value) + u' ' + unit);
        };
        if (id == EventFilterCleaning)
            line(applianceName(tank.Filters, item.Filternumber));
        else if (id == EventPumpCleaning)
            line(applianceName(tank.Pumps, item.Filternumber));
        else if (id == EventApplianceChange)
            line(applianceName(tank.AddAppliances, item.Filternumber));
        if (namesAndValueKind(id)) {
            if (!item.Latname.isEmpty())
                line(item.Latname);
            if (!item.Comname.isEmpty())
                line(item.Comname);
            valueLine();
        }
        if (id > LastStandardEventKind)
            valueLine();
        if (id == EventWaterChange) {
            line(t.withVolume(t.number(t.volume(item.Wateramount), 2)));
            if (item.ROWateramount != 0)
                line(t.withVolume(t.number(t.volume(item.ROWateramount), 2)));
        }
        if (id == EventSale)
            line(t.price(item.Soldamount));
        line(viewtext::lines(item.Comment));

        const int symbol = UserEventSymbol(settings, item);
        const QString icon = symbol >= 0
                                 ? QStringLiteral("<img src=\"") + QLatin1String(EventImagePrefix) +
                                       QString::number(symbol) + QStringLiteral("\">")
                                 : QStringLiteral("&nbsp;");
        rows += QStringLiteral("<tr valign=\"top\"><td width=\"25\">") + icon +
                QStringLiteral("</td><td>") + details + QStringLiteral("</td></tr>\n");
    }
    return rows;
}

// Green when every keeping range of the list's species for that kind holds
// the value, red when one does not, the window colour without such ranges.
QString speciesCheckColor(const TFPI &list, int kind, long double value,
                          const QString &windowColor) {
    bool checked = false;
    for (int i = 0; i < list.Count(); ++i) {
        const auto &ranges = list.Items(i).wvKEEP;
        for (int r = 0; r < 4; ++r) {
            const TRangeItem &range = ranges[std::size_t(r)];
            if (range.Kind != kind || range.Min == 0 || range.Max == 0)
                continue;
            if (value < range.Min || value > range.Max)
                return QString::fromLatin1(Red);
            checked = true;
        }
    }
    return checked ? QString::fromLatin1(Green) : windowColor;
}

QString measurementRows(const TTank &tank, const TEventItem &event, const Texts &t,
                        const TViewContext &context) {
    const TSettings &settings = t.settings();
    const QString window = context.Color(SystemColor::WindowBackground);
    const QString blank = QStringLiteral("&nbsp;");
    QString rows;
    for (int slot = 0; slot < MeasurementSlotCount && slot < EventValueCount; ++slot) {
        // Slot 100 shows the CO2 computed from the event's pH and KH.
        const MeasurementDefinition definition = SlotDefinition(settings, slot);
        if (definition.Caption.isEmpty())
            continue;
        const int kind = definition.kind;
        const long double value = SlotValue(settings, event, slot);
        const bool measured = value != NotMeasured;

        QString valueText = blank;
        if (measured) {
            long double shown = value;
            if (IsTemperatureKind(kind))
                shown = t.temperature(value);
            else if (IsHardnessKind(kind))
                shown = t.hardness(value);
            valueText = t.number(shown, 3);
        }
        QString unit = definition.UnitCaption.isEmpty() ? blank : definition.UnitCaption;
        switch (MeasurementKindOf(kind)) {
        case MeasurementKind::Temperature:
            unit = settings.TempUnitText;
            break;
        case MeasurementKind::KH:
            unit = settings.KHUnitText;
            break;
        case MeasurementKind::GH:
            unit = settings.GHUnitText;
            break;
        default:
            break;
        }

        QStringList checks(4, window);
        if (measured) {
            checks[0] = speciesCheckColor(tank.Fishdata, kind, value, window);
            checks[1] = speciesCheckColor(tank.Plantdata, kind, value, window);
            checks[2] = speciesCheckColor(tank.Invertdata, kind, value, window);
            if (MeasurementKindOf(kind) != MeasurementKind::None) {
                long double min = definition.Minvalue;
                long double max = definition.Maxvalue;
                if (kind < TankTargetKindCount) {
                    min = tank.WaterValues[std::size_t(kind)].Min;
                    max = tank.WaterValues[std::size_t(kind)].Max;
                }
                checks[3] = QString::fromLatin1(min <= value && value <= max ? Green : Red);
            }
        }

        rows += QStringLiteral("<tr valign=\"top\"><td>") + definition.Caption +
                QStringLiteral("</td><td align=\"right\">") + valueText +
                QStringLiteral("</td><td>") + unit + QStringLiteral("</td>");
        for (const QString &color : checks)
            rows += QStringLiteral("<td bgcolor=\"") + color + QStringLiteral("\">&nbsp;</td>");
        rows += QStringLiteral("</tr>\n");
    }
    return rows;
}

} // namespace

int UserEventSymbol(const TSettings &settings, const TUsereventItem &item) {
    if (kindOf(settings, item))
        return EventSymbolIndex(item.EventIndex, *settings.Imagelist, *settings.ESettings);
    const int own = item.EventImageIndex;
    if (own < 0)
        return -1;
    if (own <= LastStandardEventKind)
        return own;
    const int position = settings.Imagelist->IndexOfImage(own);
    return position >= 0 ? StandardEventSymbolCount + position : -1;
}

TEventTagHandler::TEventTagHandler(const TTank &tank, const TEventItem &event,
                                   const TViewContext &context) {
    AddColorTags(context, false);
    const Texts t(tank, context);
    QList<QImage> symbols;
    BuildEventSymbolList(*t.settings().Imagelist, symbols);
    SetEventSymbols(std::move(symbols));
    const QLocale locale = context.Locale;
    Add("date", [&event, t] { return t.date(event.Date); });
    Add("time", [&event, locale] { return viewtext::time(event.Time, locale); });
    Add("eventname", [&event] { return viewtext::plain(event.Name); });
    Add("comments", [&event] { return viewtext::plain(viewtext::lines(event.Remark)); });
    Add("etable", [&tank, &event, t, context] { return userEventRows(tank, event, t, context); });
    Add("table", [&tank, &event, t, context] { return measurementRows(tank, event, t, context); });
}

} // namespace korvane
