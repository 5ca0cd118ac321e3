#pragma once

#include "document/tankitems.h"
#include "schedule/schedule.h"
#include "settings/settings.h"
#include "storage/carefulsave.h"

#include <QIODevice>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace korvane {

class TBexBinaryStreamData;

// Number of measurement kinds (pH to CO2) for which a tank keeps a target range.
inline constexpr int TankTargetKindCount = 14;

// Kind and version texts of aquarium and species files.
inline constexpr char TankFileKind[] = "KORVANE4";
inline constexpr char SpeciesFileKind[] = "KVN4FPIDATA";
inline constexpr char DocumentFileVersionText[] = "4.0.0";

// The file type chosen in a save dialog (1-based position) as a form;
// anything but the XML type is the native form.
TankFileFormat TankFileFormatOfChoice(int filterIndex);
// The name a file of the given form is saved under: the form decides the
// extension. A name that ends in the extension of the form (in any letter
// case) stays as it is; one that ends in the other form's extension gets the
// right one instead; any other name gets the extension appended.
QString FileNameForFormat(const QString &chosen, TankFileFormat format,
                          const QString &nativeExtension = QStringLiteral(".kvn"));

// One aquarium: the tank's data and target water values, its stock, its
// diary of events, money, appliances, pictures, appointments, the state of
// its statistics view and a private copy of the program settings.
class TTank {
public:
    TTank();
    ~TTank();
    TTank(const TTank &) = delete;
    TTank &operator=(const TTank &) = delete;

    // Not stored: set while a freshly read document is put into its window,
    // and for documents made from a version 3 file.
    bool Loading = false;
    bool Converted = false;

    bool Useappsettings = false; // use AppSettings instead of BackupSettings
    bool Calcschedules = true;   // compute this tank's appointments
    QString Name;
    std::int32_t Number = 0;
    double Date = 0; // set-up date
    long double Width = 0;
    long double Height = 0;
    long double Depth = 0;
    long double Volume = 0;
    // The event symbol counter of the settings at the last take-over.
    std::int32_t LastImageIndex = 0;
    std::int32_t Waterchange = 14;     // interval in days; 0: no appointments
    std::int32_t WC_schedbase = 0;     // 0 set-up date, 1 last water change
    std::int32_t Filter_schedbase = 0; // 0 in service, 1 last cleaning, 2 chained
    std::int32_t Pump_schedbase = 0;
    std::int32_t AddApp_schedbase = 0; // 0 in service, 1 last change
    bool ROAvailable = false;
    bool ROCalcWaterUsage = true;
    double ROValue = 4.0;
    double ROAmount = 0;
    QString Notes;
    // View state of the tank window.
    std::int32_t Lastpage = 0;
    std::int32_t FPISplit = 0;
    std::int32_t Eventsplit = 0;
    std::int32_t StatsSplit = 0;
    std::int32_t CostSplit = 0;
    std::int32_t Ecol1width = 0;
    std::int32_t Ecol2width = 0;
    std::int32_t Ecol3width = 0;

    std::array<TRangeItem, TankTargetKindCount> WaterValues;
    TKVNImageList Imagelist;
    TKVNImageList EventImages; // copies of the settings' event symbols
    TAppliance Filters;
    TAppliance Pumps;
    TAppliance Lights;
    TAppliance Heaters;
    TAppliance AddAppliances;
    TFPI Fishdata;
    TFPI Plantdata;
    TFPI Invertdata;
    TEvent Eventdata;
    TIncome Incomedata;
    TExpense Expensedata;
    TSchedule Scheduledata;
    TStatsSettings StatsSettings;
    TSettings BackupSettings;

    // The settings in effect: AppSettings while Useappsettings is set, else
    // BackupSettings (resolved on every call).
    TSettings &Settings();
    const TSettings &Settings() const;

    // Saves the document in the given form: Saved, NoBackup when no backup
    // copy could be made (nothing written), Failed when the save failed (the
    // previous file is kept). Failures have been reported to the user.
    [[nodiscard]] SaveResult SaveToFile(const QString &fileName,
                                        TankFileFormat format = TankFileFormat::Native);
    // Loads an aquarium file (or converts one of version 3); a failure has
    // been reported to the user and leaves the document as it was.
    [[nodiscard]] LoadResult LoadFromFile(const QString &fileName);

    // The document as a stored tree (header strings, root attributes,
    // children), and back. ReadFromTree expects a tree of the right kind.
    void WriteToTree(TBexBinaryStreamData &tree) const;
    void ReadFromTree(const TBexBinaryStreamData &tree);
    // The XML form of the stored tree (the bytes SaveToXml writes for
    // WriteToTree's tree), written one record at a time without the whole
    // tree. Raises EBexError on a write failure.
    void WriteToXml(QIODevice *device) const;

    // Appends copies of the settings' event symbols when the settings have
    // handed out symbols since the last take-over.
    void TakeOverEventSymbols();

    // Name of a species as the settings' name mode shows it.
    QString DisplayName(const TFPIItem &species) const;
    // Compares the tank's last water values with the species' keeping ranges
    // and asks the user when they deviate; true: put the species in.
    bool CheckWaterValues(const TFPIItem &species) const;

    // Records new stock of a species in today's event.
    void RecordStockEvent(const TFPIItem &species, const QString &text);
    // Records a removal or another change of stock in today's event.
    void RecordStockChange(const TFPIItem &species, bool described, const QString &text,
                           std::int32_t kindId, long double value);

    // The user events the two above record (kinds from the settings in
    // effect); MakeStockEvent gives none for a species without stock entries.
    std::unique_ptr<TUsereventItem> MakeStockEvent(const TFPIItem &species,
                                                   const QString &text) const;
    std::unique_ptr<TUsereventItem> MakeStockChange(const TFPIItem &species, bool described,
                                                    const QString &text, std::int32_t kindId,
                                                    long double value) const;

    // Where PlaceStockEvent put a user event.
    struct StockEventPlace {
        TEventItem *event = nullptr;
        bool created = false;   // a new event was appended
        int picturesBefore = 0; // pictures of the event before the copies
    };
    // Puts a stock user event into the last event (in list order) of date's
    // calendar day and appends copies of the pictures to that event; without
    // such an event a new one (that day at midnight, time of day time) is
    // appended with the user event and the pictures.
    StockEventPlace PlaceStockEvent(std::unique_ptr<TUsereventItem> userEvent,
                                    const std::vector<TImageItem> &pictures, double date,
                                    double time);

    // Next scheduled filter/pump after start (wrapping), start when none.
    int NextActiveFilter(int start) const;
    int NextActivePump(int start) const;
};

// The check a save runs on the file it has just written, before that file
// replaces the previous one: true when the file reads back as an aquarium.
// By default a new document loads the file; a replacement (for tests) is
// installed here, an empty function restores the default.
using TankReadTest = std::function<bool(const QString &fileName)>;
void SetTankReadTest(TankReadTest test);

// Prepares a new document as the new-aquarium command does: uses the program
// settings, copies them into BackupSettings, takes the target ranges of the
// measurement definitions and the event symbols over.
void PrepareNewTank(TTank &tank, const QString &name);

} // namespace korvane
