/*
 * Flattens a read version 3 aquarium into an ordered list of name and value texts, one entry per
 * field. FieldList appends to the caller's list and formats each value by type: escaped text,
 * integers, 1 or 0 for flags, shortest round-trip numbers for floats and doubles, day numbers as
 * date and time, and bytes as hex. OldTankFields writes the tank fields in a fixed order and then
 * each item through itemFields under the prefix "Items[n].". Every index in a field name counts
 * from 1.
 */
#include "legacy/oldtankdump.h"

#include "common/daynumber.h"

#include <charconv>
#include <cmath>

namespace korvane {

namespace {

class FieldList {
public:
    // Only a reference to the list is kept, so the list must outlive the FieldList.
    explicit FieldList(QList<QPair<QString, QString>> &out) : m_out(out) {}

    // Backslashes are doubled before control characters are escaped, so a real tab gives \t while
    // a backslash followed by t gives \\t, and every value stays on one line.
    void text(const QString &name, const QString &value) {
        QString escaped;
        escaped.reserve(value.size());
        for (const QChar c : value) {
            if (c == QLatin1Char('\\'))
                escaped += QLatin1String("\\\\");
            else if (c == QLatin1Char('\t'))
                escaped += QLatin1String("\\t");
            else if (c == QLatin1Char('\r'))
                escaped += QLatin1String("\\r");
            else if (c == QLatin1Char('\n'))
                escaped += QLatin1String("\\n");
            else
                escaped += c;
        }
        add(name, escaped);
    }
    void number(const QString &name, qint64 value) { add(name, QString::number(value)); }
    // Flags are written as "1" or "0".
    void flag(const QString &name, bool value) { add(name, value ? "1" : "0"); }
    void single(const QString &name, float value) { add(name, shortest(value)); }
    void real(const QString &name, double value) { add(name, shortest(value)); }
    // A day number that toDateTime can turn into a valid moment is shown as a timestamp, any other
    // as the plain number.
    void day(const QString &name, double value) {
        const QDateTime at = toDateTime(value);
        add(name,
            at.isValid() ? at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : shortest(value));
    }
    // Bytes are shown as lowercase hex, two digits per byte.
    void bytes(const QString &name, const QByteArray &value) {
        add(name, QString::fromLatin1(value.toHex()));
    }
    // Every range block has eight min/max pairs, named like "WaterRanges[1].Min" up to
    // "WaterRanges[8].Max".
    void ranges(const QString &name, const TOldRanges &values) {
        for (int i = 0; i < 8; ++i) {
            single(QStringLiteral("%1[%2].Min").arg(name).arg(i + 1), values[2 * i]);
            single(QStringLiteral("%1[%2].Max").arg(name).arg(i + 1), values[2 * i + 1]);
        }
    }

private:
    // Non-finite values get fixed spellings; finite ones are written with the fewest digits that
    // read back as the same value, so 7.2f shows as "7.2".
    template <typename T> static QString shortest(T value) {
        if (!std::isfinite(value))
            return std::isnan(value) ? QStringLiteral("nan")
                                     : (value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf"));
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        // to_chars writes no terminator, so the length comes from the end pointer it returns.
        return QString::fromLatin1(buffer, result.ptr - buffer);
    }
    void add(const QString &name, const QString &value) { m_out.append({name, value}); }

    QList<QPair<QString, QString>> &m_out;
};

// at("Costs", 0, "Date") gives "Costs[1].Date".
QString at(const char *list, qsizetype index, const char *field) {
    return QStringLiteral("%1[%2].%3")
        .arg(QLatin1String(list))
        .arg(index + 1)
        .arg(QLatin1String(field));
}

// p is the item's prefix ending in a dot; n appends a field name to it.
void itemFields(FieldList &f, const QString &p, const TOldItem &it) {
    const auto n = [&](const char *field) { return p + QLatin1String(field); };
    f.text(n("Tag"), it.Tag);
    f.number(n("Version"), it.Version);
    f.number(n("Kind"), it.Kind);
    f.text(n("LatName"), it.LatName);
    f.text(n("ComName"), it.ComName);
    f.text(n("ComFam"), it.ComFam);
    f.text(n("LatFam"), it.LatFam);
    f.text(n("EventName"), it.EventName);
    f.number(n("Males"), it.Males);
    f.number(n("Females"), it.Females);
    f.number(n("Juveniles"), it.Juveniles);
    f.single(n("MaleLength"), it.MaleLength);
    f.single(n("FemaleLength"), it.FemaleLength);
    f.single(n("JuvenileLength"), it.JuvenileLength);
    f.number(n("Age"), it.Age);
    f.single(n("ReservedLength"), it.ReservedLength);
    f.text(n("BatchOrigin"), it.BatchOrigin);
    f.single(n("MalePrice"), it.MalePrice);
    f.single(n("FemalePrice"), it.FemalePrice);
    f.single(n("JuvenilePrice"), it.JuvenilePrice);
    f.text(n("ReservedText"), it.ReservedText);
    f.day(n("Date"), it.Date);
    f.ranges(n("KeepRanges"), it.KeepRanges);
    f.ranges(n("BreedRanges"), it.BreedRanges);
    f.flag(n("ReservedA"), it.ReservedA);
    f.flag(n("Died"), it.Died);
    f.flag(n("Bred"), it.Bred);
    f.flag(n("Bought"), it.Bought);
    f.flag(n("Sold"), it.Sold);
    f.real(n("SaleAmount"), it.SaleAmount);
    f.flag(n("GivenAway"), it.GivenAway);
    f.flag(n("Exchanged"), it.Exchanged);
    f.text(n("GiveAwayNote"), it.GiveAwayNote);
    f.text(n("ExchangeNote"), it.ExchangeNote);
    f.flag(n("ReservedC"), it.ReservedC);
    for (int i = 0; i < 4; ++i)
        f.flag(p + QStringLiteral("BreedingStatus[%1]").arg(i + 1), it.BreedingStatus[i]);
    for (int i = 0; i < 4; ++i)
        f.flag(p + QStringLiteral("ReservedD[%1]").arg(i + 1), it.ReservedD[i]);
    f.flag(n("Top"), it.Top);
    f.flag(n("Middle"), it.Middle);
    f.flag(n("Bottom"), it.Bottom);
    f.flag(n("Shoal"), it.Shoal);
    f.flag(n("Pairs"), it.Pairs);
    f.flag(n("Single"), it.Single);
    f.flag(n("WaterChange"), it.WaterChange);
    f.flag(n("FilterCleaning"), it.FilterCleaning);
    f.flag(n("EventKind9"), it.EventKind9);
    f.flag(n("EventKind10"), it.EventKind10);
    f.flag(n("EventKind8"), it.EventKind8);
    f.number(n("OsmosisWater"), it.OsmosisWater);
    f.number(n("MinTankLength"), it.MinTankLength);
    f.number(n("MinTankHeight"), it.MinTankHeight);
    f.number(n("Difficulty"), it.Difficulty);
    f.number(n("PlantPlace"), it.PlantPlace);
    f.number(n("PlantKind"), it.PlantKind);
    f.text(n("EventRemark"), it.EventRemark);
    f.text(n("Particulars"), it.Particulars);
    f.text(n("Origin"), it.Origin);
    f.text(n("Sex"), it.Sex);
    f.text(n("Food"), it.Food);
    f.text(n("Breeding"), it.Breeding);
    f.text(n("Social"), it.Social);
    f.text(n("Keeping"), it.Keeping);
    for (int i = 0; i < 3; ++i)
        f.text(p + QStringLiteral("ReservedTexts[%1]").arg(i + 1), it.ReservedTexts[i]);
    f.number(n("WaterAmount"), it.WaterAmount);
    f.number(n("FilterNumber"), it.FilterNumber);
    f.text(n("PicturePath"), it.PicturePath);
    f.number(n("ValueCount"), it.ValueCount);
    // Only the first ValueCount values are written.
    for (int i = 0; i < it.ValueCount; ++i)
        f.single(p + QStringLiteral("Values[%1]").arg(i + 1), it.Values[i]);
    // All eleven own-event slots are written, set or not.
    for (int i = 0; i < 11; ++i) {
        f.flag(p + QStringLiteral("OwnEvents[%1].Set").arg(i + 1), it.OwnEvents[i].Set);
        f.text(p + QStringLiteral("OwnEvents[%1].Value").arg(i + 1), it.OwnEvents[i].Value);
    }
    // Each list gives its size first; links with neither caption nor target are skipped but keep
    // their number, so an empty second link shows as a gap between Links[1] and Links[3].
    for (const auto &[list, name] :
         {std::pair{&it.Links, "Links"}, {&it.Literature, "Literature"}}) {
        f.number(p + QLatin1String(name), list->size());
        for (qsizetype i = 0; i < list->size(); ++i) {
            if (list->at(i).Caption.isEmpty() && list->at(i).Target.isEmpty())
                continue;
            f.text(p + at(name, i, "Caption"), list->at(i).Caption);
            f.text(p + at(name, i, "Target"), list->at(i).Target);
        }
    }
    f.flag(n("HasPicture"), it.HasPicture);
    // Of the picture only its size in bytes is written.
    f.number(n("Picture"), it.Picture.size());
}

} // namespace

// Returns the fields in file order, the tank's own fields first and the items last.
QList<QPair<QString, QString>> OldTankFields(const TOldTank &t) {
    QList<QPair<QString, QString>> out;
    FieldList f(out);
    f.text("Header", t.Header);
    f.number("Version", t.Version);
    f.text("ReservedText1", t.ReservedText1);
    f.number("Reserved1", t.Reserved1);
    f.number("ViewSize1", t.ViewSize1);
    f.number("ViewSize2", t.ViewSize2);
    f.number("Number", t.Number);
    f.text("Name", t.Name);
    f.day("Date", t.Date);
    f.number("Flag", t.Flag);
    f.single("Volume", t.Volume);
    f.single("Width", t.Width);
    f.single("Height", t.Height);
    f.single("Depth", t.Depth);
    f.text("LegacyFilterKind", t.LegacyFilterKind);
    f.text("LegacyFilterName", t.LegacyFilterName);
    f.number("LegacyFilterCount", t.LegacyFilterCount);
    f.text("LegacyHeaterName", t.LegacyHeaterName);
    f.number("LegacyHeaterPower", t.LegacyHeaterPower);
    f.text("LegacyLightName", t.LegacyLightName);
    f.number("LegacyLightPower", t.LegacyLightPower);
    f.number("LegacyLightHours", t.LegacyLightHours);
    f.number("LegacyLightCount", t.LegacyLightCount);
    f.day("LegacyLightDate", t.LegacyLightDate);
    f.number("LegacyLightChange", t.LegacyLightChange);
    f.number("ItemCount", t.ItemCount);
    f.number("WaterChangeInterval", t.WaterChangeInterval);
    for (int i = 0; i < 3; ++i)
        f.number(QStringLiteral("Reserved2[%1]").arg(i + 1), t.Reserved2[i]);
    f.text("ReservedText2", t.ReservedText2);
    f.bytes("StatsChoices", t.StatsChoices);
    f.number("Reserved3", t.Reserved3);
    f.text("Notes", t.Notes);
    f.flag("OsmosisAvailable", t.OsmosisAvailable);
    f.number("OsmosisWasteFactor", t.OsmosisWasteFactor);
    // The two range blocks are written only when the file had them.
    if (t.HasWaterRanges) {
        f.ranges("WaterRanges", t.WaterRanges);
        f.ranges("SecondRanges", t.SecondRanges);
    }
    // Filters and pumps share one slot layout and are written the same way.
    for (const auto &[list, name] : {std::pair{&t.Filters, "Filters"}, {&t.Pumps, "Pumps"}}) {
        for (qsizetype i = 0; i < list->size(); ++i) {
            f.text(at(name, i, "Kind"), list->at(i).Kind);
            f.text(at(name, i, "Name"), list->at(i).Name);
            f.number(at(name, i, "Power"), list->at(i).Power);
            f.number(at(name, i, "EPower"), list->at(i).EPower);
        }
    }
    for (qsizetype i = 0; i < t.Lights.size(); ++i) {
        const TOldLight &l = t.Lights[i];
        f.text(at("Lights", i, "Name"), l.Name);
        f.number(at("Lights", i, "Unused"), l.Unused);
        f.number(at("Lights", i, "EPower"), l.EPower);
        f.number(at("Lights", i, "BurningHours"), l.BurningHours);
        f.number(at("Lights", i, "ChangeMonths"), l.ChangeMonths);
        f.day(at("Lights", i, "Date"), l.Date);
    }
    for (qsizetype i = 0; i < t.Heaters.size(); ++i) {
        const TOldHeater &h = t.Heaters[i];
        f.text(at("Heaters", i, "Kind"), h.Kind);
        f.text(at("Heaters", i, "Name"), h.Name);
        f.number(at("Heaters", i, "EPower"), h.EPower);
        f.number(at("Heaters", i, "Unused"), h.Unused);
    }
    for (qsizetype i = 0; i < t.Consumers.size(); ++i) {
        const TOldConsumer &c = t.Consumers[i];
        f.text(at("Consumers", i, "Name"), c.Name);
        f.single(at("Consumers", i, "HoursPerDay"), c.HoursPerDay);
        f.single(at("Consumers", i, "EPower"), c.EPower);
    }
    for (qsizetype i = 0; i < t.Costs.size(); ++i) {
        const TOldCost &c = t.Costs[i];
        f.text(at("Costs", i, "Raw"), c.Raw);
        f.text(at("Costs", i, "DateText"), c.DateText);
        f.text(at("Costs", i, "Text"), c.Text);
        f.text(at("Costs", i, "AmountText"), c.AmountText);
        f.text(at("Costs", i, "CategoryText"), c.CategoryText);
    }
    for (qsizetype i = 0; i < t.Appointments.size(); ++i) {
        const TOldAppointment &a = t.Appointments[i];
        f.text(at("Appointments", i, "Tag"), a.Tag);
        f.number(at("Appointments", i, "Kind"), a.Kind);
        f.text(at("Appointments", i, "Caption"), a.Caption);
        f.number(at("Appointments", i, "Reserved"), a.Reserved);
        f.day(at("Appointments", i, "Date"), a.Date);
        f.number(at("Appointments", i, "Weekday"), a.Weekday);
        f.number(at("Appointments", i, "Interval"), a.Interval);
        f.text(at("Appointments", i, "Text"), a.Text);
    }
    f.flag("HasPicture", t.HasPicture);
    f.number("Picture", t.Picture.size());
    // Each item's field names start with its 1-based position, such as "Items[1].Tag".
    for (qsizetype i = 0; i < t.Items.size(); ++i)
        itemFields(f, QStringLiteral("Items[%1].").arg(i + 1), t.Items[i]);
    return out;
}

} // namespace korvane
