#include "support/version3writer.h"

#include "common/windows1252.h"

#include <cmath>
#include <cstring>

namespace korvane::test {

Version3Bytes &Version3Bytes::str(const QString &text) {
    const QByteArray bytes = toWindows1252(text);
    i32(static_cast<std::int32_t>(bytes.size()));
    m_bytes += bytes;
    return *this;
}

Version3Bytes &Version3Bytes::i32(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        m_bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    return *this;
}

Version3Bytes &Version3Bytes::f32(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return i32(static_cast<std::int32_t>(bits));
}

Version3Bytes &Version3Bytes::date(double day) {
    std::uint64_t bits;
    std::memcpy(&bits, &day, sizeof bits);
    for (int i = 0; i < 8; ++i)
        m_bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
    return *this;
}

Version3Bytes &Version3Bytes::ext(double value) {
    std::uint64_t mantissa = 0;
    unsigned top = value < 0 ? 0x8000u : 0u;
    if (value != 0) {
        int exponent = 0;
        const double fraction = std::frexp(std::fabs(value), &exponent); // [0.5, 1)
        mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        top |= static_cast<unsigned>(exponent - 1 + 16383) & 0x7FFFu;
    }
    for (int i = 0; i < 8; ++i)
        m_bytes += static_cast<char>((mantissa >> (8 * i)) & 0xFF);
    m_bytes += static_cast<char>(top & 0xFF);
    m_bytes += static_cast<char>(top >> 8);
    return *this;
}

Version3Bytes &Version3Bytes::u8(std::uint8_t value) {
    m_bytes += static_cast<char>(value);
    return *this;
}

Version3Bytes &Version3Bytes::raw(const QByteArray &bytes) {
    m_bytes += bytes;
    return *this;
}

namespace {

void writeRanges(Version3Bytes &b, const TOldRanges &ranges) {
    for (const float value : ranges)
        b.f32(value);
}

void writeItem(Version3Bytes &b, const TOldItem &item) {
    const int iv = item.Version;
    b.str(item.Tag.isEmpty() ? QStringLiteral("IT%1").arg(iv) : item.Tag);
    b.u8(item.Kind).str(item.LatName).str(item.ComName);
    if (iv > 36)
        b.str(item.ComFam).str(item.LatFam);
    if (iv > 16)
        b.str(item.EventName);
    b.i32(item.Males).i32(item.Females).i32(item.Juveniles);
    b.f32(item.MaleLength).f32(item.FemaleLength).f32(item.JuvenileLength);
    b.i32(item.Age).f32(item.ReservedLength).str(item.BatchOrigin).f32(item.MalePrice);
    if (iv > 29)
        b.f32(item.FemalePrice).f32(item.JuvenilePrice);
    if (iv > 14)
        b.str(item.ReservedText);
    b.date(item.Date);
    writeRanges(b, item.KeepRanges);
    writeRanges(b, item.BreedRanges);
    b.u8(item.ReservedA).u8(item.Died).u8(item.Bred).u8(item.Bought);
    if (iv > 26)
        b.u8(item.Sold)
            .ext(item.SaleAmount)
            .u8(item.GivenAway)
            .u8(item.Exchanged)
            .str(item.GiveAwayNote)
            .str(item.ExchangeNote);
    b.u8(item.ReservedC);
    for (const bool status : item.BreedingStatus)
        b.u8(status);
    if (iv > 37) {
        for (const bool reserved : item.ReservedD)
            b.u8(reserved);
        b.u8(item.Top)
            .u8(item.Middle)
            .u8(item.Bottom)
            .u8(item.Shoal)
            .u8(item.Pairs)
            .u8(item.Single);
    }
    b.u8(item.WaterChange)
        .u8(item.FilterCleaning)
        .u8(item.EventKind9)
        .u8(item.EventKind10)
        .u8(item.EventKind8);
    if (iv > 21)
        b.i32(item.OsmosisWater);
    if (iv > 11)
        b.i32(item.MinTankLength);
    if (iv > 30)
        b.i32(item.MinTankHeight);
    if (iv > 31)
        b.i32(item.Difficulty).i32(item.PlantPlace);
    if (iv > 38)
        b.i32(item.PlantKind);
    b.str(item.EventRemark);
    if (iv > 10)
        b.str(item.Particulars);
    if (iv > 29) {
        b.str(item.Origin)
            .str(item.Sex)
            .str(item.Food)
            .str(item.Breeding)
            .str(item.Social)
            .str(item.Keeping);
        for (const QString &reserved : item.ReservedTexts)
            b.str(reserved);
    }
    b.i32(item.WaterAmount).i32(item.FilterNumber).str(item.PicturePath);
    const int values = iv >= 28 ? 100 : (iv > 10 ? 13 : 12);
    for (int i = 0; i < values; ++i)
        b.f32(item.Values[i]);
    if (iv > 15)
        for (const TOldOwnEvent &own : item.OwnEvents)
            b.u8(own.Set).str(own.Value);
    if (iv > 44) {
        for (const QList<TOldLink> *list : {&item.Links, &item.Literature})
            for (int i = 0; i < 100; ++i)
                b.str(list->value(i).Caption).str(list->value(i).Target);
    }
    if (iv > 41) {
        b.u8(item.HasPicture);
        if (item.HasPicture)
            b.i32(static_cast<std::int32_t>(item.Picture.size())).raw(item.Picture);
    }
}

void writeFilter(Version3Bytes &b, const TOldFilter &f) {
    b.str(f.Kind).str(f.Name).i32(f.Power).i32(f.EPower);
}

// The cost string as the file holds it: files before 40 carry no category.
QString costString(const TOldCost &cost, bool withCategory) {
    if (!cost.Raw.isEmpty())
        return cost.Raw;
    QStringList parts{cost.DateText, cost.Text, cost.AmountText};
    if (withCategory)
        parts << cost.CategoryText;
    return parts.join(QStringLiteral("*#*"));
}

} // namespace

QByteArray WriteVersion3Item(const TOldItem &item) {
    Version3Bytes b;
    writeItem(b, item);
    return b.bytes();
}

QByteArray WriteVersion3Tank(const TOldTank &tank) {
    const int v = tank.Version;
    const int slotCount = v > 28 ? 20 : 6;
    Version3Bytes b;
    b.str(tank.Header.isEmpty() ? QStringLiteral("KV%1").arg(v) : tank.Header);
    b.str(tank.ReservedText1);
    if (v > 22)
        b.i32(tank.Reserved1);
    if (v > 40)
        b.i32(tank.ViewSize1).i32(tank.ViewSize2);
    b.i32(tank.Number).str(tank.Name).date(tank.Date);
    if (v >= 44)
        b.u8(tank.Flag);
    b.f32(tank.Volume).f32(tank.Width).f32(tank.Height).f32(tank.Depth);
    b.str(tank.LegacyFilterKind).str(tank.LegacyFilterName).i32(tank.LegacyFilterCount);
    b.str(tank.LegacyHeaterName).i32(tank.LegacyHeaterPower);
    b.str(tank.LegacyLightName)
        .i32(tank.LegacyLightPower)
        .i32(tank.LegacyLightHours)
        .i32(tank.LegacyLightCount);
    b.date(tank.LegacyLightDate).i32(tank.LegacyLightChange);
    b.i32(tank.ItemCount).i32(tank.WaterChangeInterval);
    for (const std::int32_t reserved : tank.Reserved2)
        b.i32(reserved);
    b.str(tank.ReservedText2);
    if (v > 10 && v < 25)
        b.raw(tank.StatsChoices.leftJustified(16, '\0', true));
    if (v > 24)
        b.raw(tank.StatsChoices.leftJustified(102, '\0', true));
    if (v > 13)
        b.i32(tank.Reserved3);
    if (v >= 20)
        b.str(tank.Notes);
    if (v > 21)
        b.u8(tank.OsmosisAvailable).i32(tank.OsmosisWasteFactor);
    if (v > 20) {
        writeRanges(b, tank.WaterRanges);
        writeRanges(b, tank.SecondRanges);
    }
    if (v >= 19)
        for (int i = 0; i < slotCount; ++i)
            writeFilter(b, tank.Filters.value(i));
    if (v > 28)
        for (int i = 0; i < 20; ++i)
            writeFilter(b, tank.Pumps.value(i));
    if (v >= 18) {
        for (int i = 0; i < slotCount; ++i) {
            const TOldLight l = tank.Lights.value(i);
            b.str(l.Name)
                .i32(l.Unused)
                .i32(l.EPower)
                .i32(l.BurningHours)
                .i32(l.ChangeMonths)
                .date(l.Date);
        }
    }
    if (v >= 24) {
        for (int i = 0; i < slotCount; ++i) {
            const TOldHeater h = tank.Heaters.value(i);
            b.str(h.Kind).str(h.Name).i32(h.EPower).i32(h.Unused);
        }
    }
    if (v > 25) {
        for (int i = 0; i < 100; ++i) {
            const TOldConsumer c = tank.Consumers.value(i);
            b.str(c.Name).f32(c.HoursPerDay).f32(c.EPower);
        }
    }
    if (v > 25 && v < 40) {
        for (const QString &category : {QStringLiteral("0"), QStringLiteral("1")}) {
            QStringList list;
            for (const TOldCost &cost : tank.Costs)
                if (cost.CategoryText == category)
                    list << costString(cost, false);
            b.i32(static_cast<std::int32_t>(list.size()));
            for (const QString &text : list)
                b.str(text);
        }
    }
    if (v >= 40) {
        b.i32(static_cast<std::int32_t>(tank.Costs.size()));
        for (const TOldCost &cost : tank.Costs)
            b.str(costString(cost, true));
    }
    if (v > 33) {
        b.i32(static_cast<std::int32_t>(tank.Appointments.size()));
        for (const TOldAppointment &a : tank.Appointments)
            b.str(a.Tag)
                .i32(a.Kind)
                .str(a.Caption)
                .i32(a.Reserved)
                .date(a.Date)
                .i32(a.Weekday)
                .i32(a.Interval)
                .str(a.Text);
    }
    if (v > 42) {
        b.u8(tank.HasPicture);
        if (tank.HasPicture)
            b.i32(static_cast<std::int32_t>(tank.Picture.size())).raw(tank.Picture);
    }
    for (const TOldItem &item : tank.Items)
        writeItem(b, item);
    return b.bytes();
}

TOldTank WithItemCount(TOldTank tank) {
    tank.ItemCount = static_cast<std::int32_t>(tank.Items.size());
    return tank;
}

TOldTank SampleVersion3Tank(int version) {
    TOldTank t;
    t.Version = version;
    t.Header = QStringLiteral("KV%1").arg(version);
    t.ReservedText1 = QStringLiteral("res1");
    t.Reserved1 = 101;
    t.ViewSize1 = 130;
    t.ViewSize2 = 140;
    t.Number = 7;
    t.Name = QStringLiteral("Wohnzimmerbecken äöü");
    t.Date = 36526.25; // 1.1.2000 6:00
    t.Flag = 0;
    t.Volume = 240.5f;
    t.Width = 120;
    t.Height = 50;
    t.Depth = 40;
    t.LegacyFilterKind = QStringLiteral("Außenfilter");
    t.LegacyFilterName = QStringLiteral("Topf 2000");
    t.LegacyFilterCount = 2;
    t.LegacyHeaterName = QStringLiteral("Stab");
    t.LegacyHeaterPower = 150;
    t.LegacyLightName = QStringLiteral("T8");
    t.LegacyLightPower = 36;
    t.LegacyLightHours = 11;
    t.LegacyLightCount = 3;
    t.LegacyLightDate = 36600;
    t.LegacyLightChange = 6;
    t.WaterChangeInterval = 14;
    t.Reserved2 = {1, 2, 3};
    t.ReservedText2 = QStringLiteral("res2");
    QByteArray choices;
    for (int i = 0; i < 102; ++i)
        choices += static_cast<char>(i % 3 == 0 ? 1 : 0);
    t.StatsChoices = version > 24 ? choices : version > 10 ? choices.left(16) : QByteArray();
    t.Reserved3 = 303;
    t.Notes = QStringLiteral("Notizen\r\nzweite Zeile");
    t.OsmosisAvailable = true;
    t.OsmosisWasteFactor = 4;
    t.HasWaterRanges = version > 20;
    for (int i = 0; i < 16; ++i) {
        t.WaterRanges[i] = 6.5f + static_cast<float>(i);
        t.SecondRanges[i] = 100.0f + static_cast<float>(i);
    }
    const int slotCount = version > 28 ? 20 : 6;
    for (int i = 0; i < slotCount; ++i) {
        t.Filters.append(
            {QStringLiteral("Art%1").arg(i), QStringLiteral("Filter%1").arg(i), 1000 + i, 10 + i});
        t.Lights.append({QStringLiteral("Licht%1").arg(i), 5, 30 + i, 10, 6 + i, 36700.0 + i});
        t.Heaters.append(
            {QStringLiteral("Heizart%1").arg(i), QStringLiteral("Heizer%1").arg(i), 100 + i, 9});
    }
    for (int i = 0; i < 20; ++i)
        t.Pumps.append({QStringLiteral("Pumpenart%1").arg(i), QStringLiteral("Pumpe%1").arg(i),
                        500 + i, 20 + i});
    for (int i = 0; i < 100; ++i)
        t.Consumers.append(
            {QStringLiteral("Verbraucher%1").arg(i), 1.5f + static_cast<float>(i), 7.25f});
    if (version < 19)
        t.Filters.clear();
    if (version < 18)
        t.Lights.clear();
    if (version < 24)
        t.Heaters.clear();
    if (version <= 28)
        t.Pumps.clear();
    if (version <= 25)
        t.Consumers.clear();
    const auto cost = [](const QString &date, const QString &text, const QString &amount,
                         const QString &category) {
        return TOldCost{date + "*#*" + text + "*#*" + amount + "*#*" + category, date, text, amount,
                        category};
    };
    if (version > 25) {
        t.Costs = {cost("03.02.2001", "Futter", "12,50", "0"),
                   cost("04.02.2001", "Pflanzen", "-3.20", "1")};
        if (version >= 40)
            t.Costs.append(cost("05.02.2001", "Bücher", "19,95", "4"));
        else
            for (TOldCost &c : t.Costs)
                c.Raw = c.DateText + "*#*" + c.Text + "*#*" + c.AmountText;
    }
    if (version > 33)
        t.Appointments = {{"TERM_12", 1, "Filter reinigen", 0, 37000.5, 3, 0, "Becken 1", false},
                          {"TERM_12", 2, "Wasserwechsel", 0, 37001, 0, 7, "Becken 2", false},
                          {"TERM_12", 3, "Dünger", 0, 37002, 5, 1, "Becken 3", false}};
    t.HasPicture = version > 42;
    if (t.HasPicture)
        t.Picture = QByteArray("\xFF\xD8\xFF\xE0 tank picture \xFF\xD9", 20);
    if (version <= 22)
        t.Reserved1 = 0;
    if (version <= 40)
        t.ViewSize1 = t.ViewSize2 = 120;
    if (version < 44)
        t.Flag = 1;
    if (version <= 13)
        t.Reserved3 = 0;
    if (version < 20)
        t.Notes.clear();
    if (version <= 21) {
        t.OsmosisAvailable = false;
        t.OsmosisWasteFactor = 0;
    }
    if (version <= 20)
        t.WaterRanges = t.SecondRanges = TOldRanges{};
    return t;
}

TOldItem SampleVersion3Item(std::uint8_t kind, int iv) {
    TOldItem it;
    it.Version = iv;
    it.Tag = QStringLiteral("IT%1").arg(iv);
    it.Kind = kind;
    it.LatName = QStringLiteral("Paracheirodon innesi");
    it.ComName = QStringLiteral("Neonsalmler");
    it.ComFam = QStringLiteral("Echte Salmler");
    it.LatFam = QStringLiteral("Characidae");
    it.EventName = QStringLiteral("Ereignis");
    it.Males = 5;
    it.Females = 6;
    it.Juveniles = 7;
    it.MaleLength = 3.5f;
    it.FemaleLength = 3.75f;
    it.JuvenileLength = 1.25f;
    it.Age = 8;
    it.ReservedLength = 2.5f;
    it.BatchOrigin = QStringLiteral("Händler");
    it.MalePrice = 1.5f;
    it.FemalePrice = 1.75f;
    it.JuvenilePrice = 0.5f;
    it.ReservedText = QStringLiteral("resitem");
    it.Date = 37100.75;
    for (int i = 0; i < 16; ++i) {
        it.KeepRanges[i] = 5.0f + static_cast<float>(i);
        it.BreedRanges[i] = 50.0f + static_cast<float>(i);
    }
    it.ReservedA = true;
    it.Died = true;
    it.Bred = false;
    it.Bought = true;
    it.Sold = true;
    it.SaleAmount = 12.5;
    it.GivenAway = true;
    it.Exchanged = false;
    it.GiveAwayNote = QStringLiteral("an Nachbarn");
    it.ExchangeNote = QStringLiteral("gegen Garnelen");
    it.ReservedC = true;
    it.BreedingStatus = {false, true, false, true};
    it.ReservedD = {true, false, true, false};
    it.Top = true;
    it.Middle = false;
    it.Bottom = true;
    it.Shoal = true;
    it.Pairs = false;
    it.Single = true;
    it.WaterChange = true;
    it.FilterCleaning = false;
    it.EventKind9 = true;
    it.EventKind10 = false;
    it.EventKind8 = true;
    it.OsmosisWater = 20;
    it.MinTankLength = 60;
    it.MinTankHeight = 40;
    it.Difficulty = 2;
    it.PlantPlace = 1;
    it.PlantKind = 2;
    it.EventRemark = QStringLiteral("Bemerkung");
    it.Particulars = QStringLiteral("Besonderheiten");
    it.Origin = QStringLiteral("Südamerika");
    it.Sex = QStringLiteral("Weibchen rundlicher");
    it.Food = QStringLiteral("Flocken");
    it.Breeding = QStringLiteral("schwierig");
    it.Social = QStringLiteral("friedlich");
    it.Keeping = QStringLiteral("Schwarm");
    it.ReservedTexts = {QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3")};
    it.WaterAmount = 50;
    it.FilterNumber = 2;
    it.PicturePath = QStringLiteral("C:\\Korvane3\\fishimg\\neon.jpg");
    it.ValueCount = iv >= 28 ? 100 : (iv > 10 ? 13 : 12);
    for (int i = 0; i < it.ValueCount; ++i)
        it.Values[i] = 0.5f + static_cast<float>(i);
    for (int i = 0; i < 11; ++i)
        it.OwnEvents[i] = {i % 2 == 0, QStringLiteral("Wert %1").arg(i)};
    for (int i = 0; i < 100; ++i) {
        it.Links.append({QStringLiteral("Link %1").arg(i), QStringLiteral("http://x/%1").arg(i)});
        it.Literature.append({QStringLiteral("Buch %1").arg(i), QStringLiteral("S. %1").arg(i)});
    }
    it.HasPicture = true;
    it.Picture = QByteArray("\xFF\xD8\xFF\xE0 item picture \xFF\xD9", 20);

    // What the record's version does not carry stays at the default.
    const TOldItem none;
    if (iv <= 36) {
        it.ComFam = none.ComFam;
        it.LatFam = none.LatFam;
    }
    if (iv <= 16)
        it.EventName.clear();
    if (iv <= 29) {
        it.FemalePrice = it.JuvenilePrice = 0;
        it.Origin = it.Sex = it.Food = it.Breeding = it.Social = it.Keeping = QString();
        it.ReservedTexts = none.ReservedTexts;
    }
    if (iv <= 14)
        it.ReservedText.clear();
    if (iv <= 26) {
        it.Sold = it.GivenAway = it.Exchanged = false;
        it.SaleAmount = 0;
        it.GiveAwayNote.clear();
        it.ExchangeNote.clear();
    }
    if (iv <= 37) {
        it.ReservedD = none.ReservedD;
        it.Top = it.Middle = it.Bottom = it.Shoal = it.Pairs = it.Single = false;
    }
    if (iv <= 21)
        it.OsmosisWater = 0;
    if (iv <= 11)
        it.MinTankLength = 0;
    if (iv <= 30)
        it.MinTankHeight = 0;
    if (iv <= 31)
        it.Difficulty = it.PlantPlace = 0;
    if (iv <= 38)
        it.PlantKind = 0;
    if (iv <= 10)
        it.Particulars.clear();
    if (iv <= 15)
        it.OwnEvents = none.OwnEvents;
    if (iv <= 44) {
        it.Links.clear();
        it.Literature.clear();
    }
    if (iv <= 41) {
        it.HasPicture = false;
        it.Picture.clear();
    }
    return it;
}

} // namespace korvane::test
