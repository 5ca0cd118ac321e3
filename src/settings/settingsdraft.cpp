#include "settings/settingsdraft.h"

#include "app/processvalues.h"
#include "common/coretext.h"
#include "common/numbertext.h"
#include "common/rounding.h"
#include "document/tankitems.h"
#include "settings/measurementkind.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

// The stored value while the text is the one it was shown with, else the
// number in the text (0 when it is none).
double numberFromText(const QString &text, const QString &shown, double stored) {
    if (text == shown)
        return stored;
    bool ok = false;
    const double value = parseNumber(text, &ok);
    return ok ? value : 0.0;
}

QString canonicalFolder(const QString &folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(folder).absoluteFilePath() : canonical;
}

} // namespace

UnitChoice PresetUnits(UnitPreset preset) {
    switch (preset) {
    case UnitPreset::British:
        return {1, 2, 1, 0};
    case UnitPreset::American:
        return {1, 1, 1, 0};
    case UnitPreset::Metric:
        break;
    }
    return {0, 0, 0, 0};
}

std::int32_t NextFreeId(std::int32_t counter, std::int32_t largestId) {
    return std::max(counter, largestId) + 1;
}

QString RepairedNumberText(const QString &text, const QLocale &locale) {
    bool ok = false;
    if (!text.trimmed().isEmpty())
        parseNumber(text, &ok, locale);
    if (ok)
        return text;
    return QStringLiteral("0") + locale.decimalPoint() + QStringLiteral("00");
}

QString RangeText(long double value, const QLocale &locale) {
    return numberText(static_cast<double>(value), 3, locale);
}

QString PriceText(double value, const QLocale &locale) {
    return numberText(value, 2, locale);
}

QString MeasurementKindName(std::int32_t kind) {
    const QStringList &names = processValues().MeasurementKindNames;
    return kind >= 0 && kind < names.size() ? names.at(kind) : QString();
}

std::optional<int> SymbolEntryOf(std::int32_t eventImageIndex, const TKVNImageList &symbols) {
    if (eventImageIndex >= 0 && eventImageIndex < StandardEventSymbolCount)
        return eventImageIndex;
    const int at = symbols.IndexOfImage(eventImageIndex);
    if (at < 0)
        return std::nullopt;
    return StandardEventSymbolCount + at;
}

std::int32_t EventImageIndexOfEntry(int entry, const TKVNImageList &symbols) {
    if (entry < 0)
        return -1;
    if (entry < StandardEventSymbolCount)
        return entry;
    const int at = entry - StandardEventSymbolCount;
    return at < symbols.Count() ? symbols.Items(at).ImageIndex : -1;
}

void SettingsDraft::Fill(const TSettings &settings) {
    NameSettings = settings.NameSettings;
    DateSettings = settings.DateSettings;
    PreviewDays = QString::number(settings.PreviewDays);
    OpenLastFilesOnStartup = settings.OpenLastFilesOnStartup;
    AlwaysStartOnTankSheet = settings.AlwaysStartOnTankSheet;
    ShowHints = settings.ShowHints;
    CalcAutoSchedules = settings.CalcAutoSchedules;
    ShowSchedulesOnStartup = settings.ShowSchedulesOnStartup;
    TreeFullExpand = settings.TreeFullExpand;
    TreeAutoExpand = settings.TreeAutoExpand;
    ResizeImages = settings.ResizeImages;
    EPrice = PriceText(settings.EPrice);
    WPrice = PriceText(settings.WPrice);
    WWPrice = PriceText(settings.WWPrice);
    for (int i = 0; i < MeasurementGridRows; ++i) {
        const MeasurementDefinition &d = settings.MSettings.at(static_cast<std::size_t>(i));
        MeasurementRow &row = Rows.at(static_cast<std::size_t>(i));
        row.Caption = d.Caption;
        row.ShortCaption = d.ShortCaption;
        row.kind = d.kind;
        row.Unit = d.UnitCaption;
        row.Min = RangeText(d.Minvalue);
        row.Max = RangeText(d.Maxvalue);
        row.Color = d.Color;
    }
    CheckPH = settings.CheckPH;
    CheckTemp = settings.CheckTemp;
    CheckKH = settings.CheckKH;
    CheckGH = settings.CheckGH;
    Units = {settings.LengthUnit, settings.VolUnit, settings.TempUnit, settings.HardnessUnit};
    UseSystemCurrency = settings.UseSystemCurrency;
    Currency = settings.Currency;
    Paths = settings.Paths;
    Lists.Imagelist->Assign(*settings.Imagelist);
    Lists.ESettings->Assign(*settings.ESettings, true);
    Lists.CostAccounts->Assign(*settings.CostAccounts, true);
    Lists.CostAccountIndex = settings.CostAccountIndex;
    Lists.EventimagesIndex = settings.EventimagesIndex;
    Lists.UserEventIndex = settings.UserEventIndex;
    SecureSymbolCounter();
}

void SettingsDraft::Store(TSettings &settings) const {
    settings.Imagelist->Assign(*Lists.Imagelist);
    settings.ESettings->Assign(*Lists.ESettings, true);
    settings.CostAccounts->Assign(*Lists.CostAccounts, true);
    settings.CostAccountIndex = Lists.CostAccountIndex;
    settings.EventimagesIndex = Lists.EventimagesIndex;
    settings.UserEventIndex = Lists.UserEventIndex;

    settings.NameSettings = NameSettings;
    settings.DateSettings = DateSettings;
    settings.EPrice = numberFromText(EPrice, PriceText(settings.EPrice), settings.EPrice);
    settings.WPrice = numberFromText(WPrice, PriceText(settings.WPrice), settings.WPrice);
    settings.WWPrice = numberFromText(WWPrice, PriceText(settings.WWPrice), settings.WWPrice);
    settings.OpenLastFilesOnStartup = OpenLastFilesOnStartup;
    settings.AlwaysStartOnTankSheet = AlwaysStartOnTankSheet;
    settings.ShowHints = ShowHints;
    settings.CalcAutoSchedules = CalcAutoSchedules;
    settings.ShowSchedulesOnStartup = ShowSchedulesOnStartup;
    settings.ResizeImages = ResizeImages;
    settings.PreviewDays = static_cast<std::int32_t>(roundHalfEvenToInt(
        numberFromText(PreviewDays, QString::number(settings.PreviewDays), settings.PreviewDays)));
    settings.LengthUnit = Units.LengthUnit;
    settings.VolUnit = Units.VolUnit;
    settings.TempUnit = Units.TempUnit;
    settings.HardnessUnit = Units.HardnessUnit;
    settings.UseSystemCurrency = UseSystemCurrency;
    settings.Currency = Currency;
    settings.UpdateUnitTexts();

    for (int i = 0; i < MeasurementGridRows; ++i) {
        const MeasurementRow &row = Rows.at(static_cast<std::size_t>(i));
        MeasurementDefinition &d = settings.MSettings.at(static_cast<std::size_t>(i));
        d.Caption = row.Caption;
        d.ShortCaption = row.ShortCaption;
        d.kind = row.kind;
        if (IsTemperatureKind(row.kind))
            d.UnitCaption = settings.TempUnitText;
        else if (MeasurementKindOf(row.kind) == MeasurementKind::KH)
            d.UnitCaption = settings.KHUnitText;
        else if (MeasurementKindOf(row.kind) == MeasurementKind::GH)
            d.UnitCaption = settings.GHUnitText;
        else
            d.UnitCaption = row.Unit;
        if (row.Min != RangeText(d.Minvalue))
            d.Minvalue = numberFromText(row.Min, QString(), 0);
        if (row.Max != RangeText(d.Maxvalue))
            d.Maxvalue = numberFromText(row.Max, QString(), 0);
        d.Color = row.Color;
    }
    settings.CheckPH = CheckPH;
    settings.CheckTemp = CheckTemp;
    settings.CheckKH = CheckKH;
    settings.CheckGH = CheckGH;
    settings.Paths = Paths;
    settings.TreeFullExpand = TreeFullExpand;
    settings.TreeAutoExpand = TreeAutoExpand;
}

TUsereventItem &SettingsDraft::AddKind(const TUsereventItem &kind) {
    const TUsereventlist &kinds = *Lists.ESettings;
    std::int32_t largest = 0;
    for (int i = 0; i < kinds.Count(); ++i)
        largest = std::max(largest, kinds.Items(i).EventIndex);
    Lists.UserEventIndex = NextFreeId(Lists.UserEventIndex, largest);
    TUsereventItem &added = Lists.ESettings->Add();
    added.Assign(kind);
    added.EventIndex = Lists.UserEventIndex;
    return added;
}

std::int32_t SettingsDraft::ProposeAccountNumber() {
    const TCostAccountList &accounts = *Lists.CostAccounts;
    std::int32_t largest = 0;
    for (int i = 0; i < accounts.Count(); ++i)
        largest = std::max(largest, accounts.Items(i).AccountIndex);
    Lists.CostAccountIndex = NextFreeId(Lists.CostAccountIndex, largest);
    return Lists.CostAccountIndex;
}

bool SettingsDraft::AccountNumberTaken(std::int32_t number, int except) const {
    const TCostAccountList &accounts = *Lists.CostAccounts;
    for (int i = 0; i < accounts.Count(); ++i)
        if (i != except && accounts.Items(i).AccountIndex == number)
            return true;
    return false;
}

void SettingsDraft::AddAccount(const QString &caption, const QString &comment,
                               std::int32_t number) {
    Lists.CostAccountIndex = std::max(Lists.CostAccountIndex + 1, number);
    TCostAccountItem &account = Lists.CostAccounts->Add();
    account.Caption = caption;
    account.Comment = comment;
    account.AccountIndex = number;
    account.Inuse = false;
}

QString SettingsDraft::AccountDeleteQuestion(int position) const {
    if (Lists.CostAccounts->Items(position).Inuse)
        return CoreText::tr(
            "Soll dieses Konto wirklich gelöscht werden?\r\nBitte bedenken Sie: Dieses Konto "
            "wurde bereits verwendet, wenn es gelöscht wird\r\nwerden alle bisher erfassten Ein- "
            "und Ausgaben auf diesem Konto dem Konto \"Unbekannt\" zugeordnet");
    return CoreText::tr("Soll dieses Konto gelöscht werden?");
}

void SettingsDraft::SecureSymbolCounter() {
    const TKVNImageList &symbols = *Lists.Imagelist;
    for (int i = 0; i < symbols.Count(); ++i)
        Lists.EventimagesIndex = std::max(Lists.EventimagesIndex, symbols.Items(i).ImageIndex);
}

bool SettingsDraft::AddPath(const QString &folder) {
    if (folder.isEmpty())
        return false;
    const QString canonical = canonicalFolder(folder);
    for (const QString &path : std::as_const(Paths))
        if (canonicalFolder(path) == canonical)
            return false;
    Paths.append(folder);
    return true;
}

} // namespace korvane
