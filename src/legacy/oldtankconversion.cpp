/*
 * Turns a read version 3 aquarium into a current document and installs that conversion for the
 * document loader. LoadOldMappings reads the account and own-event tables and warns the user when
 * they are absent or faulty. ConvertOldTankFile loads those tables, reads the old file and calls
 * ConvertOldTank only when the read succeeds. ConvertOldTank sets document defaults and tank data,
 * then hands appliances, costs, appointments and each old item (species or event) to its own
 * helper. Four-byte floats go through widen so that typed decimals keep their decimal value.
 */
#include "legacy/oldtankconversion.h"

#include "common/coretext.h"
#include "common/daynumber.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "document/version3.h"
#include "legacy/oldmappings.h"
#include "legacy/oldtank.h"
#include "settings/appsettings.h"
#include "settings/settings.h"

#include <QDate>
#include <QFileInfo>
#include <charconv>
#include <cmath>

namespace korvane {

namespace {

// The old file kept most numbers as 4-byte floats. A keeper who typed 7,2
// expects 7,2 and not the float's binary neighbour, so the value is taken
// over as the shortest decimal that reads back as the same float.
long double widen(float value) {
    // The old file's no-value marker is carried over as NotMeasured rather than being converted as
    // a number.
    if (value == OldNoValue)
        return NotMeasured;
    // NaN and infinities become 0.
    if (!std::isfinite(value))
        return 0;
    char text[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same float:
    // 7.2f holds 7.19999980926513671875 but is written as "7.2", and "7.2" then parses to the long
    // double nearest 7.2.
    const auto written = std::to_chars(text, text + sizeof text, value);
    // from_chars leaves result untouched when it fails, so the plain widened float is the
    // fallback.
    long double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

// Slots that the single entries of early files fill.
constexpr int EarlySlotCount = 6;
// Versions from which the files carry the slot lists.
constexpr int FilterSlotsSince = 19;
constexpr int LightSlotsSince = 18;
constexpr int HeaterSlotsSince = 24;

// Name and kind of an appliance slot from its two texts: with a second text
// that one is the name and the first the kind, otherwise the first is both.
// A slot without either text is not in use.
bool applianceTexts(const QString &first, const QString &second, QString &name, QString &kind) {
    // Trimming makes texts of only blanks count as empty.
    const QString a = first.trimmed();
    const QString b = second.trimmed();
    if (a.isEmpty() && b.isEmpty())
        return false;
    // Only reached as the kind when the first text is empty but the second is not: first "" and
    // second "X" give name "X" and kind "-"; first "A" and second "" give "A" for both.
    const auto orDash = [](const QString &text) {
        return text.isEmpty() ? QStringLiteral("-") : text;
    };
    if (!b.isEmpty()) {
        name = b;
        kind = orDash(a);
    } else {
        name = a;
        kind = a;
    }
    return true;
}

// The numbers of one appliance item, filled in by the converters below and copied field by field
// by addAppliance.
struct ApplianceValues {
    double date = 0;
    double power = 0;
    double ePower = 0;
    double onTime = 0;
    std::int32_t change = 0;
    bool schedule = false;
};

void addAppliance(TAppliance &list, const QString &name, const QString &kind,
                  const ApplianceValues &values) {
    TApplianceitem &item = list.Add();
    item.Name = name;
    item.Kind = kind;
    item.Date = values.date;
    item.Power = values.power;
    item.EPower = values.ePower;
    item.Ontime = values.onTime;
    item.Change = values.change;
    item.Schedule = values.schedule;
    // Each converted slot becomes its own item of quantity 1, so a legacy entry repeated three
    // times gives three items.
    item.Qty = 1;
}

// Keeps legacy repeat counts within 0..EarlySlotCount, so a damaged count of -3 adds nothing and
// one of 40 adds six entries.
int clampedCount(std::int32_t count) {
    return std::clamp<std::int32_t>(count, 0, EarlySlotCount);
}

// Fills the appliance lists in the order filters, pumps, heaters, lights, consumers, with any
// legacy single entry ahead of the slot list. name and kind are shared buffers, overwritten by
// applianceTexts and read only after it returns true.
void convertAppliances(const TOldTank &old, TTank &tank) {
    QString name;
    QString kind;

    // Filters and pumps: cleaned monthly and quarterly, running all day.
    const auto addFilter = [&](TAppliance &list, const TOldFilter &slot, std::int32_t change) {
        // A filter slot's Kind is the first text and its Name the second; filters and pumps run 24
        // hours a day and are scheduled, with the tank's date.
        if (applianceTexts(slot.Kind, slot.Name, name, kind))
            addAppliance(list, name, kind,
                         {old.Date, double(slot.Power), double(slot.EPower), 24, change, true});
    };
    // Files older than FilterSlotsSince hold a single filter entry plus a count.
    if (old.Version < FilterSlotsSince) {
        // The legacy filter has no power figures, so Power and EPower are 0.
        TOldFilter legacy{old.LegacyFilterKind, old.LegacyFilterName, 0, 0};
        for (int i = 0; i < clampedCount(old.LegacyFilterCount); ++i)
            addFilter(tank.Filters, legacy, 30);
    }
    for (const TOldFilter &slot : old.Filters)
        addFilter(tank.Filters, slot, 30);
    // Pumps get a 90-day change interval against the 30 days of filters.
    for (const TOldFilter &slot : old.Pumps)
        addFilter(tank.Pumps, slot, 90);

    // Heaters take only EPower, run 12 hours, have no change interval and are not scheduled; the
    // slot's fourth field is not used.
    const auto addHeater = [&](const TOldHeater &slot) {
        if (applianceTexts(slot.Kind, slot.Name, name, kind))
            addAppliance(tank.Heaters, name, kind,
                         {old.Date, 0, double(slot.EPower), 12, 0, false});
    };
    // Before HeaterSlotsSince there is one legacy heater; its name goes in as the first text with
    // no second, so name and kind are both the legacy name, and its power becomes EPower.
    if (old.Version < HeaterSlotsSince)
        addHeater({old.LegacyHeaterName, QString(), old.LegacyHeaterPower, 12});
    for (const TOldHeater &slot : old.Heaters)
        addHeater(slot);

    // A light has only a name, so name and kind are equal; months are turned into days at 30 each,
    // so 6 months give 180.
    const auto addLight = [&](const TOldLight &slot) {
        if (applianceTexts(slot.Name, QString(), name, kind))
            addAppliance(tank.Lights, name, kind,
                         {slot.Date, 0, double(slot.EPower), double(slot.BurningHours),
                          slot.ChangeMonths * 30, true});
    };
    if (old.Version < LightSlotsSince) {
        // The legacy fields fill TOldLight in the order Name, the unused field, EPower,
        // BurningHours, ChangeMonths, Date.
        const TOldLight legacy{old.LegacyLightName,   0,
                               old.LegacyLightPower,  old.LegacyLightHours,
                               old.LegacyLightChange, old.LegacyLightDate};
        for (int i = 0; i < clampedCount(old.LegacyLightCount); ++i)
            addLight(legacy);
    }
    for (const TOldLight &slot : old.Lights)
        addLight(slot);

    // Consumers always get the kind "-"; their float power and hours go through widen and are then
    // narrowed to double.
    for (const TOldConsumer &slot : old.Consumers)
        if (applianceTexts(slot.Name, QString(), name, kind))
            addAppliance(tank.AddAppliances, name, QStringLiteral("-"),
                         {old.Date, 0, double(widen(slot.EPower)), double(widen(slot.HoursPerDay)),
                          0, false});
}

// The date of a cost string: the short date text of the old program.
double costDate(const QString &text) {
    // The formats are tried in order and the first valid date wins.
    const QString trimmed = text.trimmed();
    for (const char *format : {"d.M.yyyy", "d.M.yy", "yyyy-MM-dd", "d/M/yyyy"}) {
        QDate date = QDate::fromString(trimmed, QString::fromLatin1(format));
        if (!date.isValid())
            continue;
        // Two-digit years of the old program's time lie in this century.
        if (date.year() < 1950 && QString::fromLatin1(format).endsWith(QLatin1String(".yy")))
            date = date.addYears(100);
        // With "d.M.yy" Qt reads two-digit years as 19xx, so "3.4.05" becomes 1905 and is moved to
        // 2005, while "3.4.98" stays 1998.
        return toDayNumber(date);
    }
    // Text that fits no format, empty text included, dates the cost today.
    return todayDayNumber();
}

// Each old cost becomes one item, filed as income or expense by the sign of its amount.
void convertCosts(const TOldTank &old, const OldMappings &mappings, TTank &tank) {
    for (const TOldCost &cost : old.Costs) {
        auto item = std::make_unique<TCostItem>();
        item->Date = costDate(cost.DateText);
        item->Text = cost.Text;
        double amount = 0;
        // An amount that cannot be parsed counts as 0 and so lands among the expenses.
        if (!ParseOldAmount(cost.AmountText, amount))
            amount = 0;
        // A category the table knows nothing about (no line for it, or a
        // number outside the table) has no account.
        bool isNumber = false;
        const int category = cost.CategoryText.trimmed().toInt(&isNumber);
        item->AccountIndex = -1;
        // Category 3 with a table entry of 5 gives account 5; category 12 in a table of 10
        // entries, text that is no number, or a table entry below -1 all leave the index at -1.
        if (isNumber && category >= 0 && category < mappings.Accounts.size() &&
            mappings.Accounts.at(category) >= -1)
            item->AccountIndex = mappings.Accounts.at(category);
        // The old program kept money received as negative costs.
        if (amount < 0) {
            // An amount of -25.5 becomes income of 25.5; zero stays an expense.
            item->Amount = -static_cast<long double>(amount);
            tank.Incomedata.Add(std::move(item));
        } else {
            item->Amount = amount;
            tank.Expensedata.Add(std::move(item));
        }
    }
}

void convertAppointments(const TOldTank &old, TTank &tank) {
    for (const TOldAppointment &appointment : old.Appointments) {
        // Old appointment kinds of 10 and above are not converted.
        if (appointment.Kind >= 10)
            continue;
        auto item = std::make_unique<TScheduleitem>();
        // Date is the day of conversion; the old date goes into StartDate below.
        item->Date = currentDayNumber();
        item->IsAppSchedule = false;
        item->EndDate = NoEndDate;
        item->Caption = appointment.Caption;
        // The appointment's Text is kept in Tankname.
        item->Tankname = appointment.Text;
        switch (appointment.Kind) {
        // Old kind 2 becomes kind 1, starting at the appointment's date and repeating every
        // Interval days.
        case 2: // every n days
            item->Kind = 1;
            item->StartDate = appointment.Date;
            item->FCount = appointment.Interval;
            break;
        // Old weekday 1 becomes 0, 7 becomes 6; the start is the tank's date, not the
        // appointment's.
        case 3: // on a weekday (the old weekdays count from 1)
            item->Kind = 4;
            item->StartDate = old.Date;
            item->FCount = appointment.Interval;
            item->Weekday = appointment.Weekday - 1;
            break;
        // Every other kind below 10 becomes a one-off kind 0 at the appointment's date, with
        // FCount left as it is.
        default: // a single date
            item->Kind = 0;
            item->StartDate = appointment.Date;
            break;
        }
        tank.Scheduledata.Add(std::move(item));
    }
}

// A picture of the old file as a picture record; false when there is none
// or its bytes cannot be turned into a JPEG.
bool pictureOf(const QByteArray &bytes, double date, const QString &fileName, TImageItem &image) {
    if (bytes.isEmpty())
        return false;
    // Bytes that begin with the JPEG start marker are taken over unchanged; anything else goes
    // through ConvertToJpeg.
    const bool jpeg = bytes.startsWith("\xFF\xD8");
    image.Jpeg = jpeg ? bytes : ConvertToJpeg(bytes);
    if (image.Jpeg.isEmpty())
        return false;
    image.Date = date;
    image.FileName = fileName;
    // Name is the file part of the path; an empty path gives an empty name.
    image.Name = QFileInfo(fileName).fileName();
    return true;
}

// The image is only added when pictureOf succeeds; the tank picture uses the default empty file
// name.
void addPicture(TKVNImageList &list, const QByteArray &bytes, double date,
                const QString &fileName = {}) {
    auto image = std::make_unique<TImageItem>();
    if (pictureOf(bytes, date, fileName, *image))
        list.Add(std::move(image));
}

// The source holds min/max pairs; only the first four pairs are used, each range's Kind being its
// index: k = 2 reads source[4] and source[5].
void copyRanges(const TOldRanges &source, std::array<TRangeItem, SpeciesRangeCount> &target) {
    for (int k = 0; k < 4; ++k) {
        TRangeItem &range = target[static_cast<std::size_t>(k)];
        range.Min = widen(source[static_cast<std::size_t>(2 * k)]);
        range.Max = widen(source[static_cast<std::size_t>(2 * k + 1)]);
        range.Kind = k;
    }
}

// The links in their order, empty slots closed up as the document stores
// them anyway.
void copyLinks(const QList<TOldLink> &source, std::array<TLinkSlot, LinkSlotCount> &target) {
    // at counts filled target slots; links past the last slot are dropped, and slots after the
    // last filled one keep what they held.
    std::size_t at = 0;
    for (const TOldLink &link : source) {
        if (at == target.size())
            break;
        // Source links A, empty, B fill target slots 0 and 1 with A and B.
        const TLinkSlot slot{link.Caption, link.Target};
        if (!slot.IsEmpty())
            target[at++] = slot;
    }
}

// kind is 0 for fish, 1 for plants and 2 for invertebrates, as ConvertOldTank passes it.
void convertSpecies(const TOldItem &old, std::int32_t kind, TFPI &list) {
    const bool plant = kind == 1;
    auto species = std::make_unique<TFPIItem>(kind);
    TFPIItem &s = *species;
    s.LatName = old.LatName;
    s.ComName = old.ComName;
    s.LatFam = old.LatFam;
    s.ComFam = old.ComFam;
    s.Origin = old.Origin;
    s.Sex = old.Sex;
    s.Food = old.Food;
    s.Breed = old.Breeding;
    // Plants take no social text.
    if (!plant)
        s.Social = old.Social;
    s.Keep = old.Keeping;
    s.Comments = old.Particulars;
    s.MinTankLength = old.MinTankLength;
    s.MinTankHeight = old.MinTankHeight;
    s.DiffLevel = old.Difficulty;
    if (plant) {
        // PlantKind 1 is solitary and 2 group, anything else swimming; PlantPlace 1 is middle and
        // 2 front, anything else back, so exactly one flag of each group is set.
        s.pkSOLITAIR = old.PlantKind == 1;
        s.pkGROUP = old.PlantKind == 2;
        s.pkSWIM = !s.pkSOLITAIR && !s.pkGROUP;
        s.ppMID = old.PlantPlace == 1;
        s.ppFRONT = old.PlantPlace == 2;
        s.ppBACK = !s.ppMID && !s.ppFRONT;
    } else {
        // Fish and invertebrates take each region and keeping flag as it is, so several may be
        // set.
        s.wrTOP = old.Top;
        s.wrMID = old.Middle;
        s.wrBOT = old.Bottom;
        s.kpSWARM = old.Shoal;
        s.kpPAIR = old.Pairs;
        s.kpSINGLE = old.Single;
    }
    copyRanges(old.KeepRanges, s.wvKEEP);
    copyRanges(old.BreedRanges, s.wvBREED);
    copyLinks(old.Links, s.URLDATA);
    copyLinks(old.Literature, s.LITDATA);
    addPicture(s.Imagelist, old.Picture, old.Date, old.PicturePath);

    // Every species gets exactly one stock entry, holding the old item's batch.
    TStockListItem &stock = s.StockList.Add();
    stock.Date = old.Date;
    stock.Origin = old.BatchOrigin;
    // The age in months is turned into days at 30 each: 4 months give 120.
    const std::int32_t ageDays = old.Age * 30;
    if (plant) {
        // A plant batch takes its quantity, price and length from the male fields.
        stock.pQty = old.Males;
        stock.pPrice = static_cast<double>(widen(old.MalePrice));
        stock.pLength = static_cast<double>(widen(old.MaleLength));
        // Plants have no age of their own; the batch's age is kept in the
        // first age field.
        stock.mAge = ageDays;
        // Every converted plant batch gets plant status 5.
        stock.Plantstatus = 5;
    } else {
        stock.mQty = old.Males;
        stock.fQty = old.Females;
        stock.jQty = old.Juveniles;
        stock.mPrice = static_cast<double>(widen(old.MalePrice));
        stock.fPrice = static_cast<double>(widen(old.FemalePrice));
        stock.jPrice = static_cast<double>(widen(old.JuvenilePrice));
        stock.mLength = static_cast<double>(widen(old.MaleLength));
        stock.fLength = static_cast<double>(widen(old.FemaleLength));
        stock.jLength = static_cast<double>(widen(old.JuvenileLength));
        stock.mAge = stock.fAge = stock.jAge = ageDays;
        // Later flags win: flag 3 gives status 3, else flag 2 gives 1, else the status is 0.
        std::int32_t status = 0;
        if (old.BreedingStatus[0] || old.BreedingStatus[1])
            status = 0;
        if (old.BreedingStatus[2])
            status = 1;
        if (old.BreedingStatus[3])
            status = 3;
        stock.Breedstatus = status;
    }
    list.Add(std::move(species));
}

// The one user event the old item's flags stand for: the last set flag in
// this order decides the kind.
bool flagEventKind(const TOldItem &old, std::int32_t &kind) {
    // The loop keeps the last set flag, so an item with both Died and Sold set becomes EventSale.
    // With no flag set kind is left untouched and false is returned.
    const std::pair<bool, std::int32_t> flags[] = {
        {old.WaterChange, EventWaterChange},
        {old.FilterCleaning, EventFilterCleaning},
        {old.EventKind8, 8},
        {old.EventKind9, 9},
        {old.EventKind10, 10},
        {old.Died, EventDeath},
        {old.Bred, EventBreeding},
        {old.Bought, EventNewFish},
        {old.Sold, EventSale},
        {old.GivenAway, EventGivenAway},
        {old.Exchanged, EventExchange},
    };
    bool any = false;
    for (const auto &[set, id] : flags)
        if (set) {
            kind = id;
            any = true;
        }
    return any;
}

// EventIndex is the kind id; ApplyKind then takes over what the kinds list holds for that id.
std::unique_ptr<TUsereventItem> userEventOfKind(const TUsereventlist &kinds, std::int32_t id) {
    auto event = std::make_unique<TUsereventItem>();
    event->EventIndex = id;
    event->ApplyKind(kinds, id);
    return event;
}

void convertEvent(const TOldItem &old, const OldMappings &mappings, const TUsereventlist &kinds,
                  TEvent &list) {
    auto event = std::make_unique<TEventItem>();
    TEventItem &e = *event;
    // The old date holds day and time in one number; it is split into whole days and the fraction
    // of the day.
    e.Date = wholeDays(old.Date);
    e.Time = timeFraction(old.Date);
    e.Name = old.EventName;
    e.Remark = old.EventRemark;
    for (std::size_t i = 0; i < old.Values.size(); ++i)
        e.Values[i] = widen(old.Values[i]);

    std::int32_t id = 0;
    // The flags give at most one user event; own events below can add more.
    if (flagEventKind(old, id)) {
        auto user = userEventOfKind(kinds, id);
        switch (id) {
        case EventWaterChange:
            user->Wateramount = old.WaterAmount;
            user->ROWateramount = old.OsmosisWater;
            break;
        case EventFilterCleaning:
            // The old filter numbers count from 1, the new ones from 0, so filter 1 becomes 0.
            user->Filternumber = old.FilterNumber - 1;
            break;
        case EventSale:
            user->Soldamount = old.SaleAmount;
            break;
        case EventGivenAway:
            user->Comment = old.GiveAwayNote;
            break;
        case EventExchange:
            user->Comment = old.ExchangeNote;
            break;
        default:
            break;
        }
        // Everything but the care work concerns the species of the item.
        if (id != EventWaterChange && id != EventFilterCleaning && id != 9 && id != 10) {
            user->Latname = old.LatName;
            user->Comname = old.ComName;
        }
        e.UserEvents.Add(std::move(user));
    }

    // Own events without a mapping are gathered here for the remark.
    QStringList unmapped;
    for (int slot = 0; slot < OldOwnEventCount; ++slot) {
        const TOldOwnEvent &own = old.OwnEvents[static_cast<std::size_t>(slot)];
        if (!own.Set)
            continue;
        // A slot past the end of the table counts as unmapped.
        const int mapped = slot < mappings.OwnEvents.size() ? mappings.OwnEvents.at(slot) : -1;
        // Without a kind to go to, the own event would turn into the default
        // kind, a water change; it stays readable in the remark instead.
        if (mapped < 0) {
            // The third slot with value "ja" adds the line "Eigenes Ereignis 3: ja".
            unmapped << CoreText::tr("Eigenes Ereignis %1: %2").arg(slot + 1).arg(own.Value);
            continue;
        }
        auto user = userEventOfKind(kinds, mapped);
        // Own events from the sixth slot on are marked as carrying a value.
        if (slot >= 5)
            user->HasValue = true;
        QString number = own.Value.trimmed();
        // A decimal comma is accepted, so "7,5" gives the value 7.5; text that is no number, empty
        // text included, goes into Comment unchanged.
        number.replace(QLatin1Char(','), QLatin1Char('.'));
        bool isNumber = false;
        const double value = number.toDouble(&isNumber);
        if (isNumber)
            user->Value = value;
        else
            user->Comment = own.Value;
        e.UserEvents.Add(std::move(user));
    }
    if (!unmapped.isEmpty()) {
        if (!e.Remark.isEmpty())
            unmapped.prepend(e.Remark);
        // The existing remark comes first, then one line per unmapped own event, joined with CR
        // LF.
        e.Remark = unmapped.join(QStringLiteral("\r\n"));
    }
    addPicture(e.Imagelist, old.Picture, old.Date, old.PicturePath);
    list.Add(std::move(event));
}

} // namespace

// Warns and carries on in every failing case, so the caller always gets both tables.
OldMappings LoadOldMappings(const QString &accountsFile, const QString &eventsFile) {
    OldMappings mappings;
    UserDialogs &dialogs = userDialogs();
    if (!QFileInfo::exists(accountsFile)) {
        // Without an accounts file every one of the OldAccountTableSize categories is unset.
        mappings.Accounts = QList<int>(OldAccountTableSize, OldAccountUnset);
        dialogs.warn(CoreText::tr(
            "Es wurden keine Kostenkategorien aus der alten Version 3 von Korvane gefunden,\r\n"
            "daher können die Ausgaben aus dieser Korvane 3-Datei nicht korrekt importiert "
            "werden.\r\nDie Einstellungen der Version 3 sollten vor dem Import von alten "
            "Aquariumdaten konvertiert werden."));
    } else if (ReadOldAccounts(accountsFile, mappings.Accounts) != OldMappingResult::Read) {
        // A faulty accounts file keeps whatever ReadOldAccounts put into the table.
        dialogs.warn(CoreText::tr("Import Error: File oldacc.dat has errors."));
    }

    // ReadOldEvents is only called when the file exists; only a missing file or a Missing result
    // gives the all -1 table and the warning, any other result keeps what was read without a
    // warning.
    if (!QFileInfo::exists(eventsFile) ||
        ReadOldEvents(eventsFile, mappings.OwnEvents) == OldMappingResult::Missing) {
        mappings.OwnEvents = QList<int>(OldOwnEventCount, -1);
        dialogs.warn(CoreText::tr(
            "Es wurden keine Ereignisdaten aus der alten Version 3 von Korvane gefunden,\r\n"
            "daher können die \"Eigenen Ereignisse\" aus dieser Korvane 3-Datei nicht korrekt "
            "importiert werden.\r\nDie Einstellungen der Version 3 sollten vor dem Import von "
            "alten Aquariumdaten konvertiert werden."));
    }
    return mappings;
}

void ConvertOldTank(const TOldTank &old, const OldMappings &mappings, TTank &tank) {
    tank.Converted = true;
    tank.Useappsettings = true;
    tank.Calcschedules = true;
    // The document's backup settings start as a copy of the program settings.
    tank.BackupSettings.Assign(AppSettings());

    tank.Lastpage = 0;
    tank.FPISplit = tank.Eventsplit = tank.StatsSplit = 150;
    tank.CostSplit = 350;
    tank.Ecol1width = tank.Ecol2width = 70;
    tank.Ecol3width = 150;

    TStatsSettings &stats = tank.StatsSettings;
    stats.ShowEvents = true;
    stats.ShowMNumbers = true;
    // The statistics span the last 365 days up to today.
    stats.Startdate = todayDayNumber() - 365;
    stats.Enddate = currentDayNumber();
    // At most 100 checklist entries are taken; any nonzero byte counts as checked.
    const int choices = std::min<int>(static_cast<int>(old.StatsChoices.size()), 100);
    for (int i = 0; i < choices; ++i)
        stats.ChecklistData[static_cast<std::size_t>(i)] = old.StatsChoices.at(i) != 0;

    tank.Name = old.Name;
    tank.Number = old.Number;
    tank.Date = old.Date;
    tank.Width = widen(old.Width);
    tank.Height = widen(old.Height);
    tank.Depth = widen(old.Depth);
    tank.Volume = widen(old.Volume);
    tank.Notes = old.Notes;
    tank.ROAvailable = old.OsmosisAvailable;
    // Water usage is calculated for reverse osmosis exactly when the old file had it available.
    tank.ROCalcWaterUsage = old.OsmosisAvailable;
    tank.ROValue = old.OsmosisWasteFactor;
    tank.ROAmount = 100;
    tank.Waterchange = old.WaterChangeInterval;
    tank.WC_schedbase = 0;
    tank.Filter_schedbase = 0;
    tank.Pump_schedbase = 0;
    tank.AddApp_schedbase = 0;
    addPicture(tank.Imagelist, old.Picture, old.Date);

    // The water ranges use the first four min/max pairs, as copyRanges does for species.
    for (int k = 0; k < 4; ++k) {
        TRangeItem &range = tank.WaterValues[static_cast<std::size_t>(k)];
        range.Min = widen(old.WaterRanges[static_cast<std::size_t>(2 * k)]);
        range.Max = widen(old.WaterRanges[static_cast<std::size_t>(2 * k + 1)]);
        range.Kind = k;
    }
    // Some old files hold the temperature range where pH belongs and the
    // other way round; no pH lies above 14.
    if (tank.WaterValues[0].Min > 14) {
        // Both the minimum and the maximum of pH and temperature are swapped, the other ranges are
        // left alone.
        std::swap(tank.WaterValues[0].Min, tank.WaterValues[1].Min);
        std::swap(tank.WaterValues[0].Max, tank.WaterValues[1].Max);
    }

    // The tank-wide lists are filled before the items, which only add species and events.
    convertAppliances(old, tank);
    convertCosts(old, mappings, tank);
    convertAppointments(old, tank);

    // The user event kinds come from the document's settings and are used for every converted
    // event.
    const TUsereventlist &kinds = *tank.Settings().ESettings;
    for (const TOldItem &item : old.Items) {
        switch (static_cast<OldItemKind>(item.Kind)) {
        case OldItemKind::Fish:
            convertSpecies(item, 0, tank.Fishdata);
            break;
        case OldItemKind::Plant:
            convertSpecies(item, 1, tank.Plantdata);
            break;
        case OldItemKind::Invertebrate:
            convertSpecies(item, 2, tank.Invertdata);
            break;
        case OldItemKind::Event:
            convertEvent(item, mappings, kinds, tank.Eventdata);
            break;
        // Old items of any other kind are dropped.
        default:
            break;
        }
    }
}

bool ConvertOldTankFile(TTank &tank, const QString &fileName, const QString &accountsFile,
                        const QString &eventsFile) {
    // The mapping tables and their warnings come before the tank file is read, so those warnings
    // appear even when the file then fails.
    const OldMappings mappings = LoadOldMappings(accountsFile, eventsFile);
    TOldTank old;
    OldTankReadOptions options;
    // The reader takes its units from the program settings.
    options.units = &AppSettings();
    const OldTankReadOutcome outcome = ReadOldTankFile(fileName, old, options);
    // On failure ConvertOldTank is not called; the reader's message is shown only when it has one.
    if (!outcome.ok()) {
        if (!outcome.message.isEmpty())
            userDialogs().warn(outcome.message);
        return false;
    }
    ConvertOldTank(old, mappings, tank);
    return true;
}

void InstallOldTankConverter() {
    // From here on the document loader hands version 3 files to ConvertOldTankFile with the
    // program's mapping file names.
    SetVersion3Converter([](TTank &tank, const QString &fileName) {
        return ConvertOldTankFile(tank, fileName, OldAccountsFileName(), OldEventsFileName());
    });
}

} // namespace korvane
