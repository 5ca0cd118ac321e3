/*
 * Reads a version 3 aquarium file from raw bytes into a TOldTank. readTank checks the "KV" header
 * and its version, then reads the tank fields, the slot lists for devices, costs, appointments and
 * the tank picture (each present only from certain versions on), and then ItemCount item records
 * through readItem, each adjusted by applyOldItemRules. All reads go through one OldStream, which
 * turns the first read that does not fit into a lasting failed state. readTank checks that state
 * after the tank part and after each item, and reports Damaged with the byte position and the
 * number of complete items. ReadOldTankFile opens a file and passes its contents on with the file
 * name for messages, while ReadOldTank passes no name.
 */
#include "common/coretext.h"
#include "common/rounding.h"
#include "common/userdialogs.h"
#include "common/windows1252.h"
#include "legacy/oldtank.h"
#include "settings/settings.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstring>

namespace korvane {

namespace {

// Reads the little-endian fields of an old file from memory. The first read
// that does not fit into the bytes left marks the stream as failed; from
// then on every read gives its default, so a record can be read to its end
// and judged once.
class OldStream {
public:
    // Keeps a reference to bytes, not a copy, so the array must outlive the stream; reading starts
    // at offset 0.
    explicit OldStream(const QByteArray &bytes) : m_data(bytes) {}

    bool failed() const { return m_failed; }
    qsizetype position() const { return m_pos; }
    qsizetype remaining() const { return m_data.size() - m_pos; }
    void fail() { m_failed = true; }

    // Builds the value from the last byte down, so the first byte is the lowest: 01 00 00 00 gives
    // 1 and FF FF FF FF gives -1. A failed read gives 0.
    std::int32_t int32() {
        const char *p = take(4);
        if (!p)
            return 0;
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(p[i]);
        return static_cast<std::int32_t>(v);
    }

    // Reinterprets the four bits of int32 as an IEEE single rather than converting the number, so
    // a failed read gives 0.0f.
    float single() {
        const std::int32_t bits = int32();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

    // Eight bytes in the same little-endian order, reinterpreted as a double that holds the stored
    // date.
    double date() {
        const char *p = take(8);
        if (!p)
            return 0;
        std::uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = (bits << 8) | static_cast<unsigned char>(p[i]);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

    // The 10-byte extended float: 64-bit mantissa with an explicit integer
    // bit, then 15 bits of exponent (bias 16383) and the sign.
    double extended() {
        // Example: 1.0 is stored with mantissa 0x8000000000000000 (integer bit set) and exponent
        // 16383, giving ldexp(2^63, 16383 - 16383 - 63) = 1. Exponent 0 is scaled as if it were 1,
        // as denormals require. Exponent 0x7FFF gives infinity when the mantissa without its
        // integer bit is zero, and NaN otherwise. Values beyond the double range become infinity
        // or 0 in ldexp.
        const char *p = take(10);
        if (!p)
            return 0;
        std::uint64_t mantissa = 0;
        for (int i = 7; i >= 0; --i)
            mantissa = (mantissa << 8) | static_cast<unsigned char>(p[i]);
        const unsigned top = static_cast<unsigned char>(p[8]) |
                             (static_cast<unsigned>(static_cast<unsigned char>(p[9])) << 8);
        const bool negative = (top & 0x8000u) != 0;
        const int exponent = static_cast<int>(top & 0x7FFFu);
        double v;
        if (exponent == 0x7FFF)
            v = (mantissa << 1) == 0 ? HUGE_VAL : std::nan("");
        else
            v = std::ldexp(static_cast<double>(mantissa),
                           (exponent == 0 ? 1 : exponent) - 16383 - 63);
        return negative ? -v : v;
    }

    std::uint8_t byte() {
        const char *p = take(1);
        return p ? static_cast<std::uint8_t>(*p) : 0;
    }
    // Any non-zero byte counts as true.
    bool flag() { return byte() != 0; }

    // The text is a 32-bit length followed by that many Windows-1252 bytes. A negative length
    // fails here, because take would otherwise accept it.
    QString string() {
        const std::int32_t length = int32();
        if (length < 0) {
            m_failed = true;
            return {};
        }
        const char *p = take(length);
        return p ? fromWindows1252(p, length) : QString();
    }

    // A negative size must fail here: take only rejects sizes above what is left, and would move
    // the position backwards.
    QByteArray raw(qsizetype size) {
        if (size < 0) {
            m_failed = true;
            return {};
        }
        const char *p = take(size);
        return p ? QByteArray(p, size) : QByteArray();
    }

    // A count of records of at least minimumSize bytes each: negative counts
    // and counts the rest of the file cannot hold fail the stream.
    std::int32_t count(qsizetype minimumSize) {
        // The product is taken in 64 bits, so even n near 2^31 cannot overflow. Example: n = 1000
        // with minimumSize 4 needs at least 4000 bytes left; with 3999 left the stream fails and 0
        // is returned.
        const std::int32_t n = int32();
        if (m_failed)
            return 0;
        if (n < 0 || static_cast<qint64>(n) * minimumSize > remaining()) {
            m_failed = true;
            return 0;
        }
        return n;
    }

    // Fills every element of the fixed array in order, one single each.
    void ranges(TOldRanges &target) {
        for (float &value : target)
            value = single();
    }

private:
    // The only gate for all reads. Once failed, the stream stays failed even for size 0, and the
    // position no longer moves, so position() marks the start of the read that did not fit.
    const char *take(qsizetype size) {
        if (m_failed || size > remaining()) {
            m_failed = true;
            return nullptr;
        }
        const char *p = m_data.constData() + m_pos;
        m_pos += size;
        return p;
    }

    const QByteArray &m_data;
    qsizetype m_pos = 0;
    bool m_failed = false;
};

// The number after a fixed prefix of a tag ("KV45", "IT40"); false when the
// rest is no whole number.
bool versionAfter(const QString &tag, int skip, int &version) {
    // Example: "KV45" with skip 2 gives 45. "KV" alone or "KV4a" gives false, because toInt
    // reports failure for an empty or non-numeric rest.
    bool ok = false;
    version = tag.mid(skip).toInt(&ok);
    return ok;
}

// One slot record: two texts and two whole numbers. It is used for both filter slots and pump
// slots.
TOldFilter readFilter(OldStream &s) {
    TOldFilter f;
    f.Kind = s.string();
    f.Name = s.string();
    f.Power = s.int32();
    f.EPower = s.int32();
    return f;
}

// Example: "a*#*b*#*c*#*d" gives date a, text b, amount c and category d; missing parts stay empty
// through value(). A non-null category overrides the fourth part, while a null QString takes the
// category from the text.
TOldCost splitCost(const QString &raw, const QString &category) {
    const QStringList parts = raw.split(QStringLiteral("*#*"));
    TOldCost cost;
    cost.Raw = raw;
    cost.DateText = parts.value(0);
    cost.Text = parts.value(1);
    cost.AmountText = parts.value(2);
    cost.CategoryText = category.isNull() ? parts.value(3) : category;
    return cost;
}

// Each entry is at least its 4-byte length, which bounds the count against the bytes left.
void readCostList(OldStream &s, QList<TOldCost> &costs, const QString &category) {
    const std::int32_t n = s.count(4);
    for (std::int32_t i = 0; i < n && !s.failed(); ++i)
        costs.append(splitCost(s.string(), category));
}

// The smallest appointment record: four strings' lengths, four whole
// numbers and a date.
constexpr qsizetype MinimumAppointmentSize = 3 * 4 + 4 * 4 + 8;

// The field order must match the file exactly; any read too many or too few shifts all later
// fields.
TOldAppointment readAppointment(OldStream &s) {
    TOldAppointment a;
    a.Tag = s.string();
    a.Kind = s.int32();
    a.Caption = s.string();
    a.Reserved = s.int32();
    a.Date = s.date();
    a.Weekday = s.int32();
    a.Interval = s.int32();
    a.Text = s.string();
    return a;
}

// Without a units setting the value stays as stored; otherwise it is converted from the display
// unit.
float fromOldLength(const TSettings *units, float value) {
    return units ? static_cast<float>(LengthFromDisplay(*units, value)) : value;
}

// Rounds half to even, so a converted 2.5 becomes 2 and 3.5 becomes 4.
std::int32_t fromOldLength(const TSettings *units, std::int32_t value) {
    return units ? static_cast<std::int32_t>(
                       roundHalfEvenToInt(static_cast<double>(LengthFromDisplay(*units, value))))
                 : value;
}

// Same rounding as the integer length, applied to volumes.
std::int32_t fromOldVolume(const TSettings *units, std::int32_t value) {
    return units ? static_cast<std::int32_t>(
                       roundHalfEvenToInt(static_cast<double>(VolumeFromDisplay(*units, value))))
                 : value;
}

// Reads one item record; false when it does not fit (the stream has
// failed and the record must not be kept).
bool readItem(OldStream &s, TOldItem &item) {
    // The tag is two letters and a version, such as "IT40". A tag without a number fails the
    // stream, so the whole read stops as damaged.
    item.Tag = s.string();
    if (s.failed() || !versionAfter(item.Tag, 2, item.Version)) {
        s.fail();
        return false;
    }
    // Each threshold below decides whether a field exists in the file at that version. They must
    // stay in file order, or every later field is read from the wrong bytes.
    const int iv = item.Version;
    item.Kind = s.byte();
    item.LatName = s.string();
    item.ComName = s.string();
    if (iv > 36) {
        item.ComFam = s.string();
        item.LatFam = s.string();
    }
    if (iv > 16)
        item.EventName = s.string();
    item.Males = s.int32();
    item.Females = s.int32();
    item.Juveniles = s.int32();
    item.MaleLength = s.single();
    item.FemaleLength = s.single();
    item.JuvenileLength = s.single();
    item.Age = s.int32();
    item.ReservedLength = s.single();
    item.BatchOrigin = s.string();
    item.MalePrice = s.single();
    if (iv > 29) {
        item.FemalePrice = s.single();
        item.JuvenilePrice = s.single();
    }
    if (iv > 14)
        item.ReservedText = s.string();
    item.Date = s.date();
    s.ranges(item.KeepRanges);
    s.ranges(item.BreedRanges);
    item.ReservedA = s.flag();
    item.Died = s.flag();
    item.Bred = s.flag();
    item.Bought = s.flag();
    if (iv > 26) {
        item.Sold = s.flag();
        item.SaleAmount = s.extended();
        item.GivenAway = s.flag();
        item.Exchanged = s.flag();
        item.GiveAwayNote = s.string();
        item.ExchangeNote = s.string();
    }
    item.ReservedC = s.flag();
    for (bool &status : item.BreedingStatus)
        status = s.flag();
    if (iv > 37) {
        for (bool &reserved : item.ReservedD)
            reserved = s.flag();
        item.Top = s.flag();
        item.Middle = s.flag();
        item.Bottom = s.flag();
        item.Shoal = s.flag();
        item.Pairs = s.flag();
        item.Single = s.flag();
    }
    item.WaterChange = s.flag();
    item.FilterCleaning = s.flag();
    item.EventKind9 = s.flag();
    item.EventKind10 = s.flag();
    item.EventKind8 = s.flag();
    if (iv > 21)
        item.OsmosisWater = s.int32();
    if (iv > 11)
        item.MinTankLength = s.int32();
    if (iv > 30)
        item.MinTankHeight = s.int32();
    if (iv > 31) {
        item.Difficulty = s.int32();
        item.PlantPlace = s.int32();
    }
    if (iv > 38)
        item.PlantKind = s.int32();
    item.EventRemark = s.string();
    if (iv > 10)
        item.Particulars = s.string();
    if (iv > 29) {
        item.Origin = s.string();
        item.Sex = s.string();
        item.Food = s.string();
        item.Breeding = s.string();
        item.Social = s.string();
        item.Keeping = s.string();
        for (QString &reserved : item.ReservedTexts)
            reserved = s.string();
    }
    item.WaterAmount = s.int32();
    item.FilterNumber = s.int32();
    item.PicturePath = s.string();
    // Versions 28 and above store 100 values, 11 to 27 store 13, and older ones store 12; Values
    // must hold at least 100.
    item.ValueCount = iv >= 28 ? 100 : (iv > 10 ? 13 : 12);
    for (int i = 0; i < item.ValueCount; ++i)
        item.Values[i] = s.single();
    if (iv > 15) {
        for (TOldOwnEvent &own : item.OwnEvents) {
            own.Set = s.flag();
            own.Value = s.string();
        }
    }
    // Exactly 100 caption/target pairs each, links first and then literature; empty pairs are kept
    // as well.
    if (iv > 44) {
        for (QList<TOldLink> *list : {&item.Links, &item.Literature}) {
            for (int i = 0; i < 100 && !s.failed(); ++i) {
                TOldLink link;
                link.Caption = s.string();
                link.Target = s.string();
                list->append(link);
            }
        }
    }
    // A flag, then a 32-bit size, then that many bytes; raw fails the stream for a negative size
    // or one larger than the rest.
    if (iv > 41) {
        item.HasPicture = s.flag();
        if (item.HasPicture) {
            // A size beyond the rest of the file is damage, not a reason
            // to allocate.
            item.Picture = s.raw(s.int32());
        }
    }
    // True only when every read of the record fitted.
    return !s.failed();
}

// Old records stored lengths and water amounts in the display units, a 0
// for "not measured" and a picture file's path instead of the picture.
void applyOldItemRules(TOldItem &item, const OldTankReadOptions &options) {
    // Records newer than version 28 already use the current conventions, so only versions up to 28
    // are adjusted.
    if (item.Version > 28)
        return;
    for (int i = 0; i < item.ValueCount; ++i)
        if (item.Values[i] == 0.0f)
            item.Values[i] = OldNoValue;
    item.MaleLength = fromOldLength(options.units, item.MaleLength);
    item.FemaleLength = fromOldLength(options.units, item.FemaleLength);
    item.JuvenileLength = fromOldLength(options.units, item.JuvenileLength);
    item.MinTankLength = fromOldLength(options.units, item.MinTankLength);
    item.MinTankHeight = fromOldLength(options.units, item.MinTankHeight);
    item.WaterAmount = fromOldVolume(options.units, item.WaterAmount);
    item.OsmosisWater = fromOldVolume(options.units, item.OsmosisWater);

    // Picture files are loaded only for fish, plants and invertebrates, and only when the caller
    // asks for it and a path is stored.
    const bool species = item.Kind == static_cast<std::uint8_t>(OldItemKind::Fish) ||
                         item.Kind == static_cast<std::uint8_t>(OldItemKind::Plant) ||
                         item.Kind == static_cast<std::uint8_t>(OldItemKind::Invertebrate);
    if (!species || !options.loadPictureFiles || item.PicturePath.isEmpty())
        return;
    QString path = item.PicturePath;
    // The stored path uses backslashes; Qt accepts forward slashes on every platform.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QFile picture(path);
    if (QFileInfo(path).isFile() && picture.open(QIODevice::ReadOnly)) {
        item.Picture = picture.readAll();
        item.HasPicture = true;
        return;
    }
    // A missing or unreadable picture only informs the user; the item is kept without a picture.
    userDialogs().inform(CoreText::tr("Image for \"%1/%2\" was not found, please load it again.")
                             .arg(item.LatName, item.ComName));
}

// position is where the failed read began, items is the number of complete items and announced is
// the stored ItemCount; the name is left out when empty.
QString damagedMessage(const QString &fileName, qsizetype position, qsizetype items,
                       std::int32_t announced) {
    const QString where = CoreText::tr("ab Byte %1 nicht lesbar; %2 von %3 Einträgen vollständig")
                              .arg(position)
                              .arg(items)
                              .arg(announced);
    if (fileName.isEmpty())
        return CoreText::tr("Die Korvane 3-Datei ist beschädigt (%1).").arg(where);
    return CoreText::tr("Die Korvane 3-Datei \"%1\" ist beschädigt (%2).").arg(fileName, where);
}

OldTankReadOutcome readTank(const QByteArray &bytes, TOldTank &tank,
                            const OldTankReadOptions &options, const QString &fileName) {
    // Resetting first means that after a failure the tank holds only what was read before the
    // damage.
    tank = TOldTank{};
    OldStream s(bytes);
    // Captures by reference, so the message reflects the position and item count at the moment
    // damage is reported.
    const auto damaged = [&]() {
        return OldTankReadOutcome{
            OldTankReadResult::Damaged,
            damagedMessage(fileName, s.position(), tank.Items.size(), tank.ItemCount)};
    };

    tank.Header = s.string();
    // A header that is too short, lacks "KV" or has no number is WrongFormat; it is not counted as
    // damage.
    if (s.failed() || !tank.Header.startsWith(QLatin1String("KV")) ||
        !versionAfter(tank.Header, 2, tank.Version))
        return {OldTankReadResult::WrongFormat, OldWrongFormatMessage()};
    const int v = tank.Version;
    if (v > OldTankNewestVersion)
        return {OldTankReadResult::TooNew, OldTooNewMessage()};

    tank.ReservedText1 = s.string();
    if (v > 22)
        tank.Reserved1 = s.int32();
    if (v > 40) {
        tank.ViewSize1 = s.int32();
        tank.ViewSize2 = s.int32();
        // A stored 0 for either view size is replaced by 120.
        if (tank.ViewSize1 == 0)
            tank.ViewSize1 = 120;
        if (tank.ViewSize2 == 0)
            tank.ViewSize2 = 120;
    }
    tank.Number = s.int32();
    tank.Name = s.string();
    tank.Date = s.date();
    // Files before version 44 have no flag byte, and 1 is assumed.
    tank.Flag = v >= 44 ? s.byte() : 1;
    tank.Volume = s.single();
    tank.Width = s.single();
    tank.Height = s.single();
    tank.Depth = s.single();
    tank.LegacyFilterKind = s.string();
    tank.LegacyFilterName = s.string();
    tank.LegacyFilterCount = s.int32();
    tank.LegacyHeaterName = s.string();
    tank.LegacyHeaterPower = s.int32();
    tank.LegacyLightName = s.string();
    tank.LegacyLightPower = s.int32();
    tank.LegacyLightHours = s.int32();
    tank.LegacyLightCount = s.int32();
    tank.LegacyLightDate = s.date();
    tank.LegacyLightChange = s.int32();
    tank.ItemCount = s.int32();
    tank.WaterChangeInterval = s.int32();
    for (std::int32_t &reserved : tank.Reserved2)
        reserved = s.int32();
    tank.ReservedText2 = s.string();
    // The stats choices are 16 bytes in versions 11 to 24 and 102 bytes from 25 on.
    if (v > 10 && v < 25)
        tank.StatsChoices = s.raw(16);
    if (v > 24)
        tank.StatsChoices = s.raw(102);
    if (v > 13)
        tank.Reserved3 = s.int32();
    if (v >= 20)
        tank.Notes = s.string();
    if (v > 21) {
        tank.OsmosisAvailable = s.flag();
        tank.OsmosisWasteFactor = s.int32();
    }
    if (v > 20) {
        tank.HasWaterRanges = true;
        s.ranges(tank.WaterRanges);
        s.ranges(tank.SecondRanges);
    }
    // Newer files have 20 slots for filters, lights and heaters, older ones 6; pumps exist only in
    // the newer layout, always with 20 slots.
    const int slotCount = v > 28 ? 20 : 6;
    if (v >= 19)
        for (int i = 0; i < slotCount && !s.failed(); ++i)
            tank.Filters.append(readFilter(s));
    if (v > 28)
        for (int i = 0; i < 20 && !s.failed(); ++i)
            tank.Pumps.append(readFilter(s));
    if (v >= 18) {
        for (int i = 0; i < slotCount && !s.failed(); ++i) {
            TOldLight light;
            light.Name = s.string();
            light.Unused = s.int32();
            light.EPower = s.int32();
            light.BurningHours = s.int32();
            light.ChangeMonths = s.int32();
            light.Date = s.date();
            tank.Lights.append(light);
        }
    }
    if (v >= 24) {
        for (int i = 0; i < slotCount && !s.failed(); ++i) {
            TOldHeater heater;
            heater.Kind = s.string();
            heater.Name = s.string();
            heater.EPower = s.int32();
            heater.Unused = s.int32();
            tank.Heaters.append(heater);
        }
    }
    if (v > 25) {
        for (int i = 0; i < 100 && !s.failed(); ++i) {
            TOldConsumer consumer;
            consumer.Name = s.string();
            consumer.HoursPerDay = s.single();
            consumer.EPower = s.single();
            tank.Consumers.append(consumer);
        }
    }
    // Versions 26 to 39 store two cost lists whose entries get categories "0" and "1"; from
    // version 40 on, one list carries the category inside each text.
    if (v > 25 && v < 40) {
        readCostList(s, tank.Costs, QStringLiteral("0"));
        readCostList(s, tank.Costs, QStringLiteral("1"));
    }
    if (v >= 40)
        readCostList(s, tank.Costs, QString());
    if (v > 33) {
        // Appointments with kind 10 or higher are still read, so the position stays right, but
        // they are not kept.
        const std::int32_t n = s.count(MinimumAppointmentSize);
        for (std::int32_t i = 0; i < n && !s.failed(); ++i) {
            TOldAppointment appointment = readAppointment(s);
            if (!s.failed() && appointment.Kind < 10)
                tank.Appointments.append(appointment);
        }
    }
    if (v > 42) {
        tank.HasPicture = s.flag();
        if (tank.HasPicture)
            tank.Picture = s.raw(s.int32());
    }
    // The tank part is judged once, after it has been read completely.
    if (s.failed())
        return damaged();
    // A negative item count is reported as damage.
    if (tank.ItemCount < 0) {
        s.fail();
        return damaged();
    }

    // The count is not checked in advance: a huge ItemCount stops at the first item that no longer
    // fits.
    for (std::int32_t i = 0; i < tank.ItemCount; ++i) {
        TOldItem item;
        if (!readItem(s, item))
            return damaged();
        applyOldItemRules(item, options);
        tank.Items.append(std::move(item));
    }
    return {};
}

} // namespace

// Trims the text and turns every comma into a dot, so "12,50" gives 12.5 but "1,234.5" becomes
// "1.234.5" and fails. Infinite and NaN results are rejected, and on failure amount is left
// unchanged.
bool ParseOldAmount(const QString &text, double &amount) {
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (ok && std::isfinite(value))
        amount = value;
    return ok && std::isfinite(value);
}

QString OldWrongFormatMessage() {
    return CoreText::tr("Wrong fileformat !");
}

QString OldTooNewMessage() {
    return CoreText::tr("This is a new fileversion. Please update Korvane");
}

OldTankReadOutcome ReadOldTank(const QByteArray &bytes, TOldTank &tank,
                               const OldTankReadOptions &options) {
    return readTank(bytes, tank, options, QString());
}

// If the file cannot be opened, the tank is still reset, and the message carries Qt's error text.
OldTankReadOutcome ReadOldTankFile(const QString &fileName, TOldTank &tank,
                                   const OldTankReadOptions &options) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        tank = TOldTank{};
        return {OldTankReadResult::CannotOpen,
                CoreText::tr("Die Datei \"%1\" kann nicht geöffnet werden: %2")
                    .arg(fileName, file.errorString())};
    }
    return readTank(file.readAll(), tank, options, fileName);
}

} // namespace korvane
