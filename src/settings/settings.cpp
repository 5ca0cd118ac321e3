#include "settings/settings.h"

#include "app/processvalues.h"
#include "common/daynumber.h"
#include "common/syscolor.h"
#include "document/tankitems.h"
#include "storage/bexbinarystreamdata.h"
#include "storage/carefulsave.h"

namespace korvane {

namespace {

const QString SettingsKind = QStringLiteral("KORVANESETTINGS");
const QString SettingsVersion = QStringLiteral("4.0.0");

} // namespace

// Stored colours with the top byte 0xFF name a colour of the desktop scheme
// (the low byte is its number); the file always receives plain RGB.
std::uint32_t ResolvedColor(std::uint32_t color) {
    if ((color & 0xFF000000u) != 0xFF000000u)
        return color;
    QColor rgb;
    switch (color & 0xFFu) {
    case 5: // window background
        rgb = systemColor(SystemColor::WindowBackground);
        break;
    case 4:  // menu
    case 15: // button face
        rgb = systemColor(SystemColor::ButtonFace);
        break;
    case 13:
        rgb = systemColor(SystemColor::Highlight);
        break;
    case 14:
        rgb = systemColor(SystemColor::HighlightedText);
        break;
    default: // window, menu and button texts and everything else
        rgb = systemColor(SystemColor::WindowText);
        break;
    }
    return static_cast<std::uint32_t>(rgb.red()) | static_cast<std::uint32_t>(rgb.green()) << 8 |
           static_cast<std::uint32_t>(rgb.blue()) << 16;
}

namespace {

std::int32_t readInt32(const TBexBinaryTag &tag, const char *name, std::int32_t defaultValue) {
    return static_cast<std::int32_t>(tag.ReadInteger(QLatin1StringView(name), defaultValue));
}

// Children of a tag whose name is "Item" (without regard to the case of ASCII
// letters; other letters must match exactly).
template <class F> void forEachItem(const TBexBinaryTag &tag, F f) {
    for (int i = 0; i < tag.Count(); ++i) {
        const TBexBinaryTag *child = tag.Tags(i);
        if (!child)
            continue;
        const QByteArrayView name = child->NameBytes();
        if (name.size() == 4 && QByteArrayView("item").compare(name, Qt::CaseInsensitive) == 0)
            if (!f(*child))
                return;
    }
}

} // namespace

TSettings::TSettings()
    : Currency(systemCurrencySymbol()), ESettings(std::make_unique<TUsereventlist>()),
      Imagelist(std::make_unique<TKVNImageList>()),
      CostAccounts(std::make_unique<TCostAccountList>()) {}

TSettings::~TSettings() = default;

void TSettings::WriteToTag(TBexBinaryTag &tag) const {
    TBexBinaryDateTime::AddValue(tag, "Date", Date);
    TBexBinaryAnsiString::AddValue(tag, "SaveDialogInitialdir", SaveDialogInitialdir);
    TBexBinaryAnsiString::AddValue(tag, "OpenDialogInitialdir", OpenDialogInitialdir);
    TBexBinaryAnsiString::AddValue(tag, "OpenImageDialogInitialdir", OpenImageDialogInitialdir);
    TBexBinaryBoolean::AddValue(tag, "OpenLastFilesOnStartup", OpenLastFilesOnStartup);
    TBexBinaryBoolean::AddValue(tag, "AlwaysStartOnTankSheet", AlwaysStartOnTankSheet);
    TBexBinaryBoolean::AddValue(tag, "ShowHints", ShowHints);
    TBexBinaryBoolean::AddValue(tag, "CalcAutoSchedules", CalcAutoSchedules);
    TBexBinaryBoolean::AddValue(tag, "ShowSchedulesOnStartup", ShowSchedulesOnStartup);
    TBexBinaryBoolean::AddValue(tag, "ResizeImages", ResizeImages);
    TBexBinaryLongint::AddValue(tag, "PreviewDays", PreviewDays);
    TBexBinaryLongint::AddValue(tag, "NameSettings", NameSettings);
    TBexBinaryLongint::AddValue(tag, "DateSettings", DateSettings);
    TBexBinaryLongint::AddValue(tag, "LengthUnit", LengthUnit);
    TBexBinaryLongint::AddValue(tag, "VolUnit", VolUnit);
    TBexBinaryLongint::AddValue(tag, "TempUnit", TempUnit);
    TBexBinaryLongint::AddValue(tag, "HardnessUnit", HardnessUnit);
    TBexBinaryBoolean::AddValue(tag, "UseSystemCurrency", UseSystemCurrency);
    TBexBinaryAnsiString::AddValue(tag, "Currency", Currency);
    TBexBinaryLongint::AddValue(tag, "CostAccountIndex", CostAccountIndex);
    TBexBinaryLongint::AddValue(tag, "EventimagesIndex", EventimagesIndex);
    TBexBinaryLongint::AddValue(tag, "UserEventIndex", UserEventIndex);
    TBexBinaryLongint::AddValue(tag, "EventimagesWidth", EventimagesWidth);
    TBexBinaryDouble::AddValue(tag, "EPrice", EPrice);
    TBexBinaryDouble::AddValue(tag, "WPrice", WPrice);
    TBexBinaryDouble::AddValue(tag, "WWPrice", WWPrice);
    TBexBinaryBoolean::AddValue(tag, "CheckPH", CheckPH);
    TBexBinaryBoolean::AddValue(tag, "CheckTemp", CheckTemp);
    TBexBinaryBoolean::AddValue(tag, "CheckKH", CheckKH);
    TBexBinaryBoolean::AddValue(tag, "CheckGH", CheckGH);
    TBexBinaryBoolean::AddValue(tag, "CheckLIGHT", CheckLIGHT);
    TBexBinaryAnsiString::AddValue(tag, "ContriFName", ContriFName);
    TBexBinaryAnsiString::AddValue(tag, "ContriLName", ContriLName);
    TBexBinaryAnsiString::AddValue(tag, "ContriCity", ContriCity);
    TBexBinaryAnsiString::AddValue(tag, "ContriEmail", ContriEmail);
    TBexBinaryDouble::AddValue(tag, "spmargintop", spmargintop);
    TBexBinaryDouble::AddValue(tag, "spmarginleft", spmarginleft);
    TBexBinaryDouble::AddValue(tag, "spmarginright", spmarginright);
    TBexBinaryDouble::AddValue(tag, "spmarginbottom", spmarginbottom);

    Imagelist->WriteToTag(*tag.AddTag("Imagelist"));
    ESettings->WriteToTag(*tag.AddTag("ESettings"));
    CostAccounts->WriteToTag(*tag.AddTag("CostAccounts"));

    TBexBinaryTag *measurements = tag.AddTag("MSettings");
    for (const MeasurementDefinition &m : MSettings) {
        TBexBinaryTag *item = measurements->AddTag("Item");
        TBexBinaryLongint::AddValue(item, "kind", m.kind);
        TBexBinaryAnsiString::AddValue(item, "Caption", m.Caption);
        TBexBinaryAnsiString::AddValue(item, "ShortCaption", m.ShortCaption);
        TBexBinaryAnsiString::AddValue(item, "UnitCaption", m.UnitCaption);
        TBexBinaryExtended::AddValue(item, "Minvalue", m.Minvalue);
        TBexBinaryExtended::AddValue(item, "Maxvalue", m.Maxvalue);
        TBexBinaryLongint::AddValue(item, "Color",
                                    static_cast<std::int32_t>(ResolvedColor(m.Color)));
    }

    TBexBinaryTag *paths = tag.AddTag("Paths");
    for (const QString &path : Paths)
        TBexBinaryAnsiString::AddValue(paths->AddTag("Item"), "Path", path);

    TBexBinaryBoolean::AddValue(tag, "TreeFullExpand", TreeFullExpand);
    TBexBinaryBoolean::AddValue(tag, "TreeAutoExpand", TreeAutoExpand);
}

void TSettings::ReadFromTag(const TBexBinaryTag &tag) {
    Date = tag.ReadDateTime("Date", 0);
    SaveDialogInitialdir = tag.ReadString("SaveDialogInitialdir");
    OpenDialogInitialdir = tag.ReadString("OpenDialogInitialdir");
    OpenImageDialogInitialdir = tag.ReadString("OpenImageDialogInitialdir");
    OpenLastFilesOnStartup = tag.ReadBoolean("OpenLastFilesOnStartup", true);
    AlwaysStartOnTankSheet = tag.ReadBoolean("AlwaysStartOnTankSheet", true);
    ShowHints = tag.ReadBoolean("ShowHints", true);
    CalcAutoSchedules = tag.ReadBoolean("CalcAutoSchedules", true);
    ShowSchedulesOnStartup = tag.ReadBoolean("ShowSchedulesOnStartup", true);
    ResizeImages = tag.ReadBoolean("ResizeImages", false);
    PreviewDays = readInt32(tag, "PreviewDays", 0);
    NameSettings = readInt32(tag, "NameSettings", 0);
    DateSettings = readInt32(tag, "DateSettings", 0);
    LengthUnit = readInt32(tag, "LengthUnit", 0);
    VolUnit = readInt32(tag, "VolUnit", 0);
    TempUnit = readInt32(tag, "TempUnit", 0);
    HardnessUnit = readInt32(tag, "HardnessUnit", 0);
    UseSystemCurrency = tag.ReadBoolean("UseSystemCurrency", true);
    Currency = tag.ReadString("Currency", systemCurrencySymbol());
    CostAccountIndex = readInt32(tag, "CostAccountIndex", 100);
    EventimagesIndex = readInt32(tag, "EventimagesIndex", 100);
    UserEventIndex = readInt32(tag, "UserEventIndex", 100);
    EventimagesWidth = readInt32(tag, "EventimagesWidth", 15);
    EPrice = static_cast<double>(tag.ReadFloat("EPrice", 0));
    WPrice = static_cast<double>(tag.ReadFloat("WPrice", 0));
    WWPrice = static_cast<double>(tag.ReadFloat("WWPrice", 0));
    CheckPH = tag.ReadBoolean("CheckPH", true);
    CheckTemp = tag.ReadBoolean("CheckTemp", true);
    CheckKH = tag.ReadBoolean("CheckKH", true);
    CheckGH = tag.ReadBoolean("CheckGH", true);
    CheckLIGHT = tag.ReadBoolean("CheckLIGHT", true);
    ContriFName = tag.ReadString("ContriFName");
    ContriLName = tag.ReadString("ContriLName");
    ContriCity = tag.ReadString("ContriCity");
    ContriEmail = tag.ReadString("ContriEmail");
    spmargintop = static_cast<float>(tag.ReadFloat("spmargintop", 1.5L));
    spmarginleft = static_cast<float>(tag.ReadFloat("spmarginleft", 1.5L));
    spmarginright = static_cast<float>(tag.ReadFloat("spmarginright", 2.0L));
    spmarginbottom = static_cast<float>(tag.ReadFloat("spmarginbottom", 1.0L));

    if (const TBexBinaryTag *child = tag.FindTag("Imagelist"))
        Imagelist->ReadFromTag(*child);
    if (const TBexBinaryTag *child = tag.FindTag("ESettings"))
        ESettings->ReadFromTag(*child);
    if (const TBexBinaryTag *child = tag.FindTag("CostAccounts"))
        CostAccounts->ReadFromTag(*child);

    if (const TBexBinaryTag *measurements = tag.FindTag("MSettings")) {
        std::size_t slot = 0;
        forEachItem(*measurements, [&](const TBexBinaryTag &item) {
            MeasurementDefinition &m = MSettings[slot];
            m.kind = readInt32(item, "kind", 0);
            m.Caption = item.ReadString("Caption");
            m.ShortCaption = item.ReadString("ShortCaption");
            m.UnitCaption = item.ReadString("UnitCaption");
            m.Minvalue = item.ReadFloat("Minvalue", 0);
            m.Maxvalue = item.ReadFloat("Maxvalue", 0);
            m.Color = static_cast<std::uint32_t>(item.ReadInteger("Color", 0));
            return ++slot < MSettings.size();
        });
    }

    if (const TBexBinaryTag *paths = tag.FindTag("Paths")) {
        Paths.clear();
        forEachItem(*paths, [&](const TBexBinaryTag &item) {
            Paths.append(item.ReadString("Path"));
            return true;
        });
    }

    TreeFullExpand = tag.ReadBoolean("TreeFullExpand", false);
    TreeAutoExpand = tag.ReadBoolean("TreeAutoExpand", false);
    UpdateUnitTexts();
}

void TSettings::Assign(const TSettings &source) {
    if (&source != this) {
        Date = source.Date;
        SaveDialogInitialdir = source.SaveDialogInitialdir;
        OpenDialogInitialdir = source.OpenDialogInitialdir;
        OpenImageDialogInitialdir = source.OpenImageDialogInitialdir;
        OpenLastFilesOnStartup = source.OpenLastFilesOnStartup;
        AlwaysStartOnTankSheet = source.AlwaysStartOnTankSheet;
        ShowHints = source.ShowHints;
        CalcAutoSchedules = source.CalcAutoSchedules;
        ShowSchedulesOnStartup = source.ShowSchedulesOnStartup;
        ResizeImages = source.ResizeImages;
        PreviewDays = source.PreviewDays;
        NameSettings = source.NameSettings;
        DateSettings = source.DateSettings;
        LengthUnit = source.LengthUnit;
        VolUnit = source.VolUnit;
        TempUnit = source.TempUnit;
        HardnessUnit = source.HardnessUnit;
        UseSystemCurrency = source.UseSystemCurrency;
        Currency = source.Currency;
        CostAccountIndex = source.CostAccountIndex;
        EventimagesIndex = source.EventimagesIndex;
        UserEventIndex = source.UserEventIndex;
        EventimagesWidth = source.EventimagesWidth;
        EPrice = source.EPrice;
        WPrice = source.WPrice;
        WWPrice = source.WWPrice;
        Imagelist->Assign(*source.Imagelist);
        ESettings->Assign(*source.ESettings, true);
        CostAccounts->Assign(*source.CostAccounts, true);
        MSettings = source.MSettings;
        Paths = source.Paths;
        TreeFullExpand = source.TreeFullExpand;
        TreeAutoExpand = source.TreeAutoExpand;
    }
    UpdateUnitTexts();
}

SaveResult TSettings::SaveToFile(const QString &fileName) const {
    return SaveWithSafetyCopy(fileName, processValues().DataFolder, [this](QIODevice &device) {
        TBexBinaryStreamData stream;
        stream.SetApplicationName(SettingsKind);
        stream.SetApplicationVersion(SettingsVersion);
        WriteToTag(stream);
        stream.SaveToDevice(&device);
    });
}

LoadResult TSettings::LoadFromFile(const QString &fileName) {
    TBexBinaryStreamData stream;
    if (LoadTreeOfKind(stream, fileName, SettingsKind) == LoadResult::Failed)
        return LoadResult::Failed;
    ReadFromTag(stream);
    UpdateUnitTexts();
    return LoadResult::Loaded;
}

TStatsSettings::TStatsSettings() = default;

void TStatsSettings::WriteToTag(TBexBinaryTag &tag) const {
    TBexBinaryBoolean::AddValue(tag, "ShowMNumbers", ShowMNumbers);
    TBexBinaryBoolean::AddValue(tag, "ShowEvents", ShowEvents);
    TBexBinaryDateTime::AddValue(tag, "Startdate", Startdate);
    TBexBinaryDateTime::AddValue(tag, "Enddate", Enddate);
    TBexBinaryLongint::AddValue(tag, "ZoomPos", ZoomPos);
    TBexBinaryTag *checklist = tag.AddTag("ChecklistData");
    for (bool checked : ChecklistData)
        TBexBinaryBoolean::AddValue(checklist->AddTag("Item"), "Value", checked);
}

void TStatsSettings::ReadFromTag(const TBexBinaryTag &tag) {
    ShowEvents = tag.ReadBoolean("ShowEvents", false);
    ShowMNumbers = tag.ReadBoolean("ShowMNumbers", false);
    Startdate = tag.ReadDateTime("Startdate", 0);
    Enddate = tag.ReadDateTime("Enddate", todayDayNumber());
    ZoomPos = readInt32(tag, "ZoomPos", 10);
    if (const TBexBinaryTag *checklist = tag.FindTag("ChecklistData")) {
        // The last flag (computed CO2) is never taken from the file.
        std::size_t flag = 0;
        forEachItem(*checklist, [&](const TBexBinaryTag &item) {
            ChecklistData[flag] = item.ReadBoolean("Value", true);
            return ++flag < ChecklistData.size() - 1;
        });
    }
}

int EventSymbolIndex(int kindId, const TKVNImageList &symbols, const TUsereventlist &kinds) {
    const int position = kinds.IndexOfKind(kindId);
    if (position < 0 || position >= kinds.Count())
        return -1;
    const int symbol = kinds.Items(position).EventImageIndex;
    if (symbol < 0)
        return -1;
    if (symbol < StandardEventSymbolCount)
        return symbol;
    const int picture = symbols.IndexOfImage(symbol);
    return picture < 0 ? -1 : picture + StandardEventSymbolCount;
}

} // namespace korvane
