#include "document/tank.h"

#include "app/processvalues.h"
#include "common/coretext.h"
#include "common/daynumber.h"
#include "common/numbertext.h"
#include "common/userdialogs.h"
#include "common/windows1252.h"
#include "document/speciesgroup.h"
#include "document/version3.h"
#include "settings/appsettings.h"
#include "settings/measurementkind.h"
#include "storage/bexattributes.h"
#include "storage/bexbinarystreamdata.h"
#include "storage/bexbinarywriter.h"
#include "storage/bexxml.h"
#include "storage/carefulsave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>
#include <vector>

namespace korvane {

namespace {

const QString crlf = QStringLiteral("\r\n");

TankReadTest &readTest() {
    static TankReadTest test;
    return test;
}

// Takes the records of the document's lists out of a file while it is read:
// each record is read from its tag as soon as that tag is complete, and the
// tag is freed, so the whole tree of a large aquarium never exists at once.
// The records wait here until the file has been read completely; a file that
// fails to load leaves the document untouched.
class TankRecordTaker final : public TBexTagConsumer {
public:
    explicit TankRecordTaker(const TBexBinaryStreamData &tree) : m_tree(tree) {}

    // Streams list, stored as the first child of the root named childName.
    template <class List> void stream(List &list, const char *childName) {
        stream(list, childName, [](typename List::RecordType &record, const TBexBinaryTag &tag) {
            record.ReadFromTag(tag);
        });
    }
    template <class List, class Read> void stream(List &list, const char *childName, Read read) {
        using Record = typename List::RecordType;
        auto staged = std::make_shared<std::vector<std::unique_ptr<Record>>>();
        Entry entry;
        entry.childName = QByteArrayView(childName);
        entry.itemTag = QByteArray(List::ItemTagName().data(), List::ItemTagName().size());
        entry.take = [staged, read](const TBexBinaryTag &tag) {
            std::unique_ptr<Record> record;
            if constexpr (requires { typename Record::ToRead; })
                record = std::make_unique<Record>(typename Record::ToRead{});
            else
                record = std::make_unique<Record>();
            read(*record, tag);
            staged->push_back(std::move(record));
        };
        entry.commit = [staged, &list] {
            list.Clear();
            for (auto &record : *staged)
                list.Add(std::move(record));
            staged->clear();
        };
        m_entries.push_back(std::move(entry));
    }

    // The version of the document; the root's attributes are complete
    // before the first record arrives.
    int fileVersion() {
        if (m_fileVersion < 0)
            m_fileVersion = static_cast<int>(m_tree.ReadInteger("Fileversion", 1));
        return m_fileVersion;
    }

    bool TakeTag(const TBexBinaryTag &parent, TBexBinaryTag &child, int depth) override {
        if (depth != 2 || !isTank())
            return false;
        const Entry *entry = entryOf(parent);
        if (!entry || !SameTextAscii(child.NameBytes(), entry->itemTag))
            return false;
        entry->take(child);
        return true;
    }

    // Puts the records in place, as reading the lists from the tree would:
    // a list whose tag the file holds gets exactly the records of that tag.
    void commit() {
        for (const Entry &entry : m_entries)
            if (m_tree.FindTag(QLatin1StringView(entry.childName)))
                entry.commit();
    }

private:
    struct Entry {
        QByteArrayView childName;
        QByteArray itemTag;
        std::function<void(const TBexBinaryTag &)> take;
        std::function<void()> commit;
    };

    bool isTank() {
        if (m_isTank < 0)
            m_isTank = m_tree.ApplicationNameBytes() == QByteArrayView(TankFileKind) ? 1 : 0;
        return m_isTank == 1;
    }

    // The list stored in parent, a child of the root being read. Only the
    // first child of a name counts; the children of the root read before
    // parent are already in the tree (they are never taken).
    const Entry *entryOf(const TBexBinaryTag &parent) {
        if (&parent == m_lastParent)
            return m_lastEntry;
        m_lastParent = &parent;
        m_lastEntry = nullptr;
        for (const Entry &entry : m_entries)
            if (SameTextAscii(parent.NameBytes(), entry.childName) &&
                !m_tree.FindTag(QLatin1StringView(entry.childName)))
                m_lastEntry = &entry;
        return m_lastEntry;
    }

    const TBexBinaryStreamData &m_tree;
    std::vector<Entry> m_entries;
    const TBexBinaryTag *m_lastParent = nullptr;
    const Entry *m_lastEntry = nullptr;
    int m_fileVersion = -1;
    int m_isTank = -1;
};

bool runReadTest(const QString &fileName) {
    if (readTest())
        return readTest()(fileName);
    TTank check;
    return check.LoadFromFile(fileName) == LoadResult::Loaded;
}

} // namespace

TankFileFormat TankFileFormatOfChoice(int filterIndex) {
    return filterIndex == static_cast<int>(TankFileFormat::Xml) ? TankFileFormat::Xml
                                                                : TankFileFormat::Native;
}

QString FileNameForFormat(const QString &chosen, TankFileFormat format,
                          const QString &nativeExtension) {
    const QString xmlExtension = QStringLiteral(".xml");
    const QString &wanted = format == TankFileFormat::Xml ? xmlExtension : nativeExtension;
    const QString &other = format == TankFileFormat::Xml ? nativeExtension : xmlExtension;
    if (chosen.endsWith(wanted, Qt::CaseInsensitive))
        return chosen;
    // The other form's extension on its own is no name at all ("/path/.kvn").
    const QString folderless = QFileInfo(chosen).fileName();
    if (chosen.endsWith(other, Qt::CaseInsensitive) && folderless.size() > other.size())
        return chosen.left(chosen.size() - other.size()) + wanted;
    return chosen + wanted;
}

void SetTankReadTest(TankReadTest test) {
    readTest() = std::move(test);
}

TTank::TTank() : Name(CoreText::tr("UNBENANNT")), Date(currentDayNumber()) {}

TTank::~TTank() = default;

TSettings &TTank::Settings() {
    return Useappsettings ? AppSettings() : BackupSettings;
}

const TSettings &TTank::Settings() const {
    return Useappsettings ? AppSettings() : BackupSettings;
}

// ---------------------------------------------------------------------------
// Stored form

namespace {

// Where the stored form of a document goes: the root's attributes are in
// the tree given to Begin, then its children follow, each either whole or
// (the lists) one record at a time.
class TankTreeSink {
public:
    virtual ~TankTreeSink() = default;
    virtual void Begin(TBexBinaryStreamData &root, int children) = 0;
    // write adds one child to the tag it is given.
    virtual void Child(const std::function<void(TBexBinaryTag &)> &write) = 0;
    // write adds record i's attributes and children to the tag it is given;
    // streamed, when given, is record i's tag for the stream forms (valid
    // until the next record), else they give write a new tag per record.
    virtual void Records(const char *name, QLatin1StringView itemTag, int count,
                         const std::function<void(int, TBexBinaryTag &)> &write,
                         const std::function<const TBexBinaryTag &(int)> &streamed) = 0;
    virtual void End() = 0;

    template <class RecordList> void List(const char *name, const RecordList &list) {
        Records(name, RecordList::ItemTagName(), list.Count(),
                [&list](int i, TBexBinaryTag &tag) { list.Items(i).WriteToTag(tag); }, {});
    }
    // Thousands of events with a hundred values each: a stream form keeps
    // one event's tag for all of them.
    void List(const char *name, const TEvent &events) {
        TEventTagWriter eventTags;
        Records(
            name, TEvent::ItemTagName(), events.Count(),
            [&events](int i, TBexBinaryTag &tag) { events.Items(i).WriteToTag(tag); },
            [&events, &eventTags](int i) -> const TBexBinaryTag & {
                return eventTags.Write(events.Items(i));
            });
    }
};

// The whole stored tree.
class TreeSink final : public TankTreeSink {
public:
    explicit TreeSink(TBexBinaryStreamData &tree) : m_tree(tree) {}
    void Begin(TBexBinaryStreamData &, int) override {}
    void Child(const std::function<void(TBexBinaryTag &)> &write) override { write(m_tree); }
    void Records(const char *name, QLatin1StringView itemTag, int count,
                 const std::function<void(int, TBexBinaryTag &)> &write,
                 const std::function<const TBexBinaryTag &(int)> &) override {
        TBexBinaryTag *list = m_tree.AddTag(name);
        for (int i = 0; i < count; ++i)
            write(i, *list->AddTag(itemTag));
    }
    void End() override {}

private:
    TBexBinaryStreamData &m_tree;
};

// A stream form (the file or the XML), written while the document is walked:
// only one record's tags exist at a time. Writer is TBexBinaryTreeWriter or
// TBexXmlWriter.
template <class Writer> class StreamSink final : public TankTreeSink {
public:
    explicit StreamSink(QIODevice *device) : m_writer(device) {}
    void Begin(TBexBinaryStreamData &root, int children) override {
        m_writer.BeginRoot(root, children);
    }
    void Child(const std::function<void(TBexBinaryTag &)> &write) override {
        TBexBinaryTag holder;
        write(holder);
        m_writer.WriteTag(*holder.Tags(0));
    }
    void Records(const char *name, QLatin1StringView itemTag, int count,
                 const std::function<void(int, TBexBinaryTag &)> &write,
                 const std::function<const TBexBinaryTag &(int)> &streamed) override {
        m_writer.BeginTag(TBexBinaryTag(name), count);
        for (int i = 0; i < count; ++i) {
            if (streamed) {
                m_writer.WriteTag(streamed(i));
                continue;
            }
            TBexBinaryTag record(itemTag);
            write(i, record);
            m_writer.WriteTag(record);
        }
        m_writer.EndTag();
    }
    void End() override { m_writer.EndTag(); }

private:
    Writer m_writer;
};
using XmlSink = StreamSink<TBexXmlWriter>;
using BinarySink = StreamSink<TBexBinaryTreeWriter>;

// The children of the root that writeTank hands to its sink.
constexpr int TankRootChildren = 17;

void writeTank(const TTank &tank, TBexBinaryStreamData &tree, TankTreeSink &sink) {
    tree.SetApplicationName(QString::fromLatin1(TankFileKind));
    tree.SetApplicationVersion(QString::fromLatin1(DocumentFileVersionText));
    TBexBinaryTag &root = tree;
    TBexBinaryShortint::AddValue(root, "FileVersion", CurrentTankFileVersion);
    TBexBinaryBoolean::AddValue(root, "Useappsettings", tank.Useappsettings);
    TBexBinaryBoolean::AddValue(root, "Calcschedules", tank.Calcschedules);
    TBexBinaryShortString::AddValue(root, "Name", tank.Name.left(255));
    TBexBinaryLongint::AddValue(root, "Number", tank.Number);
    TBexBinaryDateTime::AddValue(root, "Date", tank.Date);
    TBexBinaryDouble::AddValue(root, "Width", static_cast<double>(tank.Width));
    TBexBinaryDouble::AddValue(root, "Height", static_cast<double>(tank.Height));
    TBexBinaryDouble::AddValue(root, "Depth", static_cast<double>(tank.Depth));
    TBexBinaryDouble::AddValue(root, "Volume", static_cast<double>(tank.Volume));
    TBexBinaryLongint::AddValue(root, "LastImageIndex", tank.LastImageIndex);
    TBexBinaryLongint::AddValue(root, "Waterchange", tank.Waterchange);
    TBexBinaryLongint::AddValue(root, "WC_schedbase", tank.WC_schedbase);
    TBexBinaryLongint::AddValue(root, "Filter_schedbase", tank.Filter_schedbase);
    TBexBinaryLongint::AddValue(root, "Pump_schedbase", tank.Pump_schedbase);
    TBexBinaryLongint::AddValue(root, "AddApp_schedbase", tank.AddApp_schedbase);
    TBexBinaryBoolean::AddValue(root, "ROAvailable", tank.ROAvailable);
    TBexBinaryBoolean::AddValue(root, "ROCalcWaterUsage", tank.ROCalcWaterUsage);
    TBexBinaryDouble::AddValue(root, "ROValue", tank.ROValue);
    TBexBinaryDouble::AddValue(root, "ROAmount", tank.ROAmount);
    TBexBinaryAnsiString::AddValue(root, "Notes", tank.Notes);
    TBexBinaryLongint::AddValue(root, "Lastpage", tank.Lastpage);
    TBexBinaryLongint::AddValue(root, "FPISplit", tank.FPISplit);
    TBexBinaryLongint::AddValue(root, "Eventsplit", tank.Eventsplit);
    TBexBinaryLongint::AddValue(root, "StatsSplit", tank.StatsSplit);
    TBexBinaryLongint::AddValue(root, "CostSplit", tank.CostSplit);
    TBexBinaryLongint::AddValue(root, "Ecol1width", tank.Ecol1width);
    TBexBinaryLongint::AddValue(root, "Ecol2width", tank.Ecol2width);
    TBexBinaryLongint::AddValue(root, "Ecol3width", tank.Ecol3width);

    sink.Begin(tree, TankRootChildren);
    sink.Child([&tank](TBexBinaryTag &parent) {
        WriteRangeItems(parent, "WaterValues", tank.WaterValues.data(), TankTargetKindCount);
    });
    sink.List("Imagelist", tank.Imagelist);
    sink.List("EventImages", tank.EventImages);
    sink.List("Filters", tank.Filters);
    sink.List("Pumps", tank.Pumps);
    sink.List("Lights", tank.Lights);
    sink.List("Heaters", tank.Heaters);
    sink.List("AddAppliances", tank.AddAppliances);
    sink.List("Fishdata", tank.Fishdata);
    sink.List("Plantdata", tank.Plantdata);
    sink.List("Invertdata", tank.Invertdata);
    sink.List("Eventdata", tank.Eventdata);
    sink.List("Incomedata", tank.Incomedata);
    sink.List("Expensedata", tank.Expensedata);
    sink.Child([&tank](TBexBinaryTag &parent) {
        tank.Scheduledata.WriteToTag(*parent.AddTag("Scheduledata"));
    });
    sink.Child([&tank](TBexBinaryTag &parent) {
        tank.BackupSettings.WriteToTag(*parent.AddTag("BackupSettings"));
    });
    sink.Child([&tank](TBexBinaryTag &parent) {
        tank.StatsSettings.WriteToTag(*parent.AddTag("StatsSettings"));
    });
    sink.End();
}

} // namespace

void TTank::WriteToTree(TBexBinaryStreamData &tree) const {
    TreeSink sink(tree);
    writeTank(*this, tree, sink);
}

namespace {

// The file form of a document, written without its whole tree.
void writeNative(const TTank &tank, QIODevice *device) {
    TBexBinaryStreamData root;
    BinarySink sink(device);
    writeTank(tank, root, sink);
}

} // namespace

void TTank::WriteToXml(QIODevice *device) const {
    TBexBinaryStreamData root;
    XmlSink sink(device);
    writeTank(*this, root, sink);
}

void TTank::ReadFromTree(const TBexBinaryStreamData &tree) {
    const TBexBinaryTag &root = tree;
    auto integer = [&root](const char *name, std::int32_t defaultValue) {
        return static_cast<std::int32_t>(root.ReadInteger(name, defaultValue));
    };
    const int fileVersion = integer("Fileversion", 1);
    Useappsettings = root.ReadBoolean("Useappsettings", false);
    Calcschedules = root.ReadBoolean("CalcSchedules", true);
    Name = root.ReadString("Name");
    Number = integer("Number", 0);
    Date = root.ReadDateTime("Date", 0);
    Width = root.ReadFloat("Width", 0);
    Height = root.ReadFloat("Height", 0);
    Depth = root.ReadFloat("Depth", 0);
    Volume = root.ReadFloat("Volume", 0);
    LastImageIndex = integer("LastImageIndex", 0);
    Waterchange = integer("Waterchange", 0);
    WC_schedbase = integer("WC_schedbase", 0);
    Filter_schedbase = integer("Filter_schedbase", 0);
    Pump_schedbase = integer("Pump_schedbase", 0);
    AddApp_schedbase = integer("AddApp_schedbase", 0);
    ROAvailable = root.ReadBoolean("ROAvailable", false);
    ROCalcWaterUsage = root.ReadBoolean("ROCalcWaterUsage", true);
    ROValue = static_cast<double>(root.ReadFloat("ROValue", 0));
    ROAmount = static_cast<double>(root.ReadFloat("ROAmount", 0));
    Notes = root.ReadString("Notes");
    Lastpage = integer("Lastpage", 0);
    FPISplit = integer("FPISplit", 100);
    Eventsplit = integer("EventSplit", 100);
    StatsSplit = integer("StatsSplit", 100);
    CostSplit = integer("CostSplit", 350);
    Ecol1width = integer("Ecol1width", 70);
    Ecol2width = integer("Ecol2width", 70);
    Ecol3width = integer("Ecol3width", 70);

    if (const TBexBinaryTag *values = root.FindTag("WaterValues"))
        ReadRangeItems(*values, WaterValues.data(), TankTargetKindCount);
    Imagelist.ReadFromChild(root, "Imagelist");
    EventImages.ReadFromChild(root, "EventImages");
    Filters.ReadFromChild(root, "Filters");
    Pumps.ReadFromChild(root, "Pumps");
    Lights.ReadFromChild(root, "Lights");
    Heaters.ReadFromChild(root, "Heaters");
    AddAppliances.ReadFromChild(root, "AddAppliances");
    Fishdata.ReadFromChild(root, "Fishdata");
    Plantdata.ReadFromChild(root, "Plantdata");
    Invertdata.ReadFromChild(root, "Invertdata");
    Eventdata.ReadFromChild(root, "Eventdata", fileVersion);
    Incomedata.ReadFromChild(root, "Incomedata");
    Expensedata.ReadFromChild(root, "Expensedata");
    if (const TBexBinaryTag *schedule = root.FindTag("Scheduledata"))
        Scheduledata.ReadFromTag(*schedule);
    if (const TBexBinaryTag *settings = root.FindTag("Backupsettings"))
        BackupSettings.ReadFromTag(*settings);
    // The effective settings follow Useappsettings from here on (Settings()).
    if (const TBexBinaryTag *stats = root.FindTag("Statssettings"))
        StatsSettings.ReadFromTag(*stats);
}

// ---------------------------------------------------------------------------
// Files

LoadResult TTank::LoadFromFile(const QString &fileName) {
    if (IsVersion3TankFile(fileName)) {
        const Version3Converter &convert = CurrentVersion3Converter();
        bool converted = false;
        if (convert) {
            try {
                converted = convert(*this, fileName);
            } catch (const std::exception &) {
                converted = false;
            }
        }
        if (!converted) {
            userDialogs().warn(CoreText::tr("Import der Datei aus Version 3 ist fehlgeschlagen"));
            return LoadResult::Failed;
        }
        return LoadResult::Loaded;
    }

    TBexBinaryStreamData tree;
    TankRecordTaker taker(tree);
    taker.stream(Imagelist, "Imagelist");
    taker.stream(EventImages, "EventImages");
    taker.stream(Filters, "Filters");
    taker.stream(Pumps, "Pumps");
    taker.stream(Lights, "Lights");
    taker.stream(Heaters, "Heaters");
    taker.stream(AddAppliances, "AddAppliances");
    taker.stream(Fishdata, "Fishdata");
    taker.stream(Plantdata, "Plantdata");
    taker.stream(Invertdata, "Invertdata");
    taker.stream(Eventdata, "Eventdata", [&taker](TEventItem &event, const TBexBinaryTag &tag) {
        event.ReadFromTag(tag, taker.fileVersion());
    });
    taker.stream(Incomedata, "Incomedata");
    taker.stream(Expensedata, "Expensedata");
    if (LoadTreeOfKind(tree, fileName, QString::fromLatin1(TankFileKind), &taker) ==
        LoadResult::Failed)
        return LoadResult::Failed;
    // The lists' tags are empty now; their records come from the taker.
    ReadFromTree(tree);
    taker.commit();
    return LoadResult::Loaded;
}

SaveResult TTank::SaveToFile(const QString &fileName, TankFileFormat format) {
    UserDialogs &dialogs = userDialogs();
    QStringList log;
    auto say = [&](const QString &line) {
        log << line;
        dialogs.progressLine(line);
    };

    const bool existed = QFileInfo::exists(fileName);
    const QString backupName =
        processValues().DataFolder + QFileInfo(fileName).fileName() + QStringLiteral(".bak");
    dialogs.beginProgress(CoreText::tr("Speichern..."));

    if (existed) {
        say(QStringLiteral("Creating temp file..."));
        say(QStringLiteral("Backup data to ") + backupName);
        if (!CopyFileCarefully(fileName, backupName)) {
            dialogs.endProgress();
            dialogs.warn(
                CoreText::tr("Konnte keine temporäre Datei erzeugen, diese ist aber notwendig um "
                             "Daten speichern zu können. Prüfen Sie bitte Ihre Zugriffsrechte "
                             "auf das Temporäre Verzeichnis"));
            return SaveResult::NoBackup;
        }
    }

    // The new content replaces the previous file only after it has been
    // written completely and, in the native form, has passed the read test.
    const bool xml = format == TankFileFormat::Xml;
    WriteOutcome outcome;
    try {
        // Both forms are written straight from the document, one record's
        // tags at a time.
        if (!xml)
            say(QStringLiteral("Saving data to ") + fileName + QStringLiteral(" .."));
        outcome = WriteFileCarefully(
            fileName,
            [this, xml](QIODevice &device) {
                if (xml)
                    WriteToXml(&device);
                else
                    writeNative(*this, &device);
            },
            xml ? WrittenFileCheck() : WrittenFileCheck([&say](const QString &written) {
                say(QStringLiteral("Saving data OK.."));
                say(QStringLiteral("Check saved data.."));
                try {
                    return runReadTest(written);
                } catch (const std::exception &) {
                    return false;
                }
            }));
    } catch (const std::exception &e) {
        outcome = {WriteOutcome::Status::WriteFailed, QString::fromUtf8(e.what())};
    }
    // The read test reports its own failures; a write that failed says why.
    if (outcome.status == WriteOutcome::Status::WriteFailed ||
        outcome.status == WriteOutcome::Status::ReplaceFailed)
        dialogs.warn(outcome.error);

    SaveResult result = SaveResult::Saved;
    if (outcome.written()) {
        say(QStringLiteral("Read test OK, data is safe"));
        if (QFileInfo::exists(backupName))
            QFile::remove(backupName);
    } else {
        say(QStringLiteral("Read test FAILED!!"));
        say(QStringLiteral("Delete failed data.."));
        // The new content never took the file's place; a file that did not
        // exist before does not exist now.
        if (existed) {
            say(QStringLiteral("Restore backup data from ") + backupName + QStringLiteral(" to ") +
                fileName + QStringLiteral(" .."));
            if (RestoreFromCopy(backupName, fileName))
                say(QStringLiteral("Backup restored!"));
        }
        dialogs.warn(SaveFailedMessage(backupName, fileName));
        result = SaveResult::Failed;
    }

    // The log of the last save, replacing the previous one.
    const QByteArray logBytes = toWindows1252(log.join(crlf) + crlf);
    (void)WriteFileCarefully(processValues().ProgramFolder + QStringLiteral("savelog.txt"),
                             [&logBytes](QIODevice &device) { device.write(logBytes); });
    dialogs.endProgress();
    return result;
}

// ---------------------------------------------------------------------------
// Document operations

void TTank::TakeOverEventSymbols() {
    const TSettings &settings = Settings();
    if (LastImageIndex < settings.EventimagesIndex) {
        TKVNImageList::AppendCopies(EventImages, *settings.Imagelist);
        LastImageIndex = settings.EventimagesIndex;
    }
}

QString TTank::DisplayName(const TFPIItem &species) const {
    const QString &lat = species.LatName;
    const QString &com = species.ComName;
    switch (Settings().NameSettings) {
    case 1:
        return com.isEmpty() ? lat : com;
    case 2:
        if (lat.isEmpty())
            return com;
        return com.isEmpty() ? lat : lat + QStringLiteral(" (") + com + QLatin1Char(')');
    case 3:
        if (com.isEmpty())
            return lat;
        return lat.isEmpty() ? com : com + QStringLiteral(" (") + lat + QLatin1Char(')');
    default:
        return lat.isEmpty() ? com : lat;
    }
}

bool TTank::CheckWaterValues(const TFPIItem &species) const {
    const TSettings &settings = Settings();
    const bool switches[4] = {settings.CheckPH, settings.CheckTemp, settings.CheckKH,
                              settings.CheckGH};
    static const char *const labels[4] = {
        QT_TRANSLATE_NOOP("Korvane", "pH"), QT_TRANSLATE_NOOP("Korvane", "Temperatur"),
        QT_TRANSLATE_NOOP("Korvane", "KH"), QT_TRANSLATE_NOOP("Korvane", "GH")};

    struct Check {
        int slot = -1;
        bool found = false;
        long double value = 0;
        bool fits = true;
    } checks[4];

    bool deviates = false;
    for (int k = 0; k < 4; ++k) {
        Check &c = checks[k];
        for (int slot = 0; slot < 100; ++slot)
            if (settings.MSettings[static_cast<std::size_t>(slot)].kind == k)
                c.slot = slot;
        const TRangeItem &range = species.wvKEEP[static_cast<std::size_t>(k)];
        const bool rangeGiven = range.Min != 0 && range.Max != 0;
        if (c.slot < 0 || !switches[k] || !rangeGiven)
            continue;
        for (int i = Eventdata.Count() - 1; i >= 0; --i) {
            const long double v = Eventdata.Items(i).Values[static_cast<std::size_t>(c.slot)];
            if (v > NotMeasured) {
                c.found = true;
                c.value = v;
                break;
            }
        }
        c.fits = c.found && c.value >= range.Min && c.value <= range.Max;
        if (c.found && !c.fits)
            deviates = true;
    }
    if (!deviates)
        return true;

    // Values in display units, two decimals and the unit of the program's
    // definition of that slot.
    const TSettings &app = AppSettings();
    auto shown = [](int k, long double v) {
        if (IsTemperatureKind(k))
            return TempToDisplay(v);
        if (IsHardnessKind(k))
            return HardnessToDisplay(v);
        return v;
    };
    UserDialogs::WaterValuesQuestion question;
    question.caption = CoreText::tr("Wasserwerte");
    question.text =
        CoreText::tr("Die Wasserwerte im Zielaquarium weichen von den Bedürfnissen dieses "
                     "Tieres ab:");
    question.speciesLabel = CoreText::tr("Tierart: ");
    question.speciesName = DisplayName(species);
    question.aquariumHeader = CoreText::tr("Aquarium");
    question.speciesHeader = CoreText::tr("Haltungswerte des Tieres");
    question.question = CoreText::tr("Soll dieses Tier dennoch in dieses Aquarium gesetzt werden?");
    question.yesText = CoreText::tr("&JA");
    question.noText = CoreText::tr("&NEIN");
    for (int k = 0; k < 4; ++k) {
        const Check &c = checks[k];
        UserDialogs::WaterValueRow row;
        row.label = CoreText::tr(labels[k]);
        if (!switches[k]) {
            row.aquarium = CoreText::tr("KEIN CHECK");
        } else if (!c.found) {
            row.aquarium = CoreText::tr("KEINE DATEN");
        } else {
            const QString unit =
                QLatin1Char(' ') + app.MSettings[static_cast<std::size_t>(c.slot)].UnitCaption;
            const TRangeItem &range = species.wvKEEP[static_cast<std::size_t>(k)];
            row.aquarium = numberText(static_cast<double>(shown(k, c.value)), 2) + unit;
            row.species = numberText(static_cast<double>(shown(k, range.Min)), 2) +
                          QStringLiteral(" - ") +
                          numberText(static_cast<double>(shown(k, range.Max)), 2) + unit;
            row.mark = c.fits ? UserDialogs::WaterValueRow::Mark::Fits
                              : UserDialogs::WaterValueRow::Mark::Deviates;
        }
        question.rows.append(row);
    }
    return userDialogs().askWaterValues(question) != UserDialogs::Answer::No;
}

namespace {

// The counts of a species' stock as the stock events describe them.
QString stockCountsText(const TFPIItem &species) {
    const TStockList &stock = species.StockList;
    if (SpeciesGroupOfKind(species.Kind) == TSpeciesGroup::Plants)
        return QString::number(stock.Count(StockPlants)) + QLatin1Char(' ') +
               CoreText::tr("Pflanzen") + crlf + crlf;
    return QString::number(stock.Count(StockMales)) + QLatin1Char(' ') + CoreText::tr("Männchen") +
           crlf + QString::number(stock.Count(StockFemales)) + QLatin1Char(' ') +
           CoreText::tr("Weibchen") + crlf + QString::number(stock.Count(StockJuveniles)) +
           QLatin1Char(' ') + CoreText::tr("Jungtiere") + crlf + crlf;
}

} // namespace

std::unique_ptr<TUsereventItem> TTank::MakeStockEvent(const TFPIItem &species,
                                                      const QString &text) const {
    if (species.StockList.Count() == 0)
        return nullptr;
    auto userEvent = std::make_unique<TUsereventItem>();
    switch (species.Kind) {
    case 1:
        userEvent->EventIndex = EventNewPlants;
        break;
    case 2:
        userEvent->EventIndex = EventNewInvertebrates;
        break;
    default:
        userEvent->EventIndex = EventNewFish;
        break;
    }
    userEvent->ApplyKind(*Settings().ESettings, userEvent->EventIndex);
    userEvent->Comment = stockCountsText(species) + text;
    userEvent->Latname = species.LatName;
    userEvent->Comname = species.ComName;
    userEvent->Value = static_cast<long double>(species.StockList.Count(StockAll));
    return userEvent;
}

std::unique_ptr<TUsereventItem> TTank::MakeStockChange(const TFPIItem &species, bool described,
                                                       const QString &text, std::int32_t kindId,
                                                       long double value) const {
    auto userEvent = std::make_unique<TUsereventItem>();
    userEvent->EventIndex = kindId;
    userEvent->ApplyKind(*Settings().ESettings, kindId);
    if (described)
        userEvent->Comment = species.LatName + crlf + species.ComName + crlf +
                             CoreText::tr("Gelöscht") + QLatin1Char(':') + crlf +
                             stockCountsText(species) + text;
    else
        userEvent->Comment = text;
    userEvent->Latname = species.LatName;
    userEvent->Comname = species.ComName;
    userEvent->Soldamount = 0;
    userEvent->Value =
        described ? static_cast<long double>(species.StockList.Count(StockAll)) : value;
    return userEvent;
}

namespace {

std::vector<TImageItem> picturesOf(const TFPIItem &species) {
    std::vector<TImageItem> pictures;
    for (const TImageItem &picture : species.Imagelist)
        pictures.push_back(picture);
    return pictures;
}

} // namespace

void TTank::RecordStockEvent(const TFPIItem &species, const QString &text) {
    auto userEvent = MakeStockEvent(species, text);
    if (!userEvent)
        return;
    const double now = currentDayNumber();
    PlaceStockEvent(std::move(userEvent), picturesOf(species), now, timeFraction(now));
}

void TTank::RecordStockChange(const TFPIItem &species, bool described, const QString &text,
                              std::int32_t kindId, long double value) {
    const double now = currentDayNumber();
    PlaceStockEvent(MakeStockChange(species, described, text, kindId, value), picturesOf(species),
                    now, timeFraction(now));
}

TTank::StockEventPlace TTank::PlaceStockEvent(std::unique_ptr<TUsereventItem> userEvent,
                                              const std::vector<TImageItem> &pictures, double date,
                                              double time) {
    const double day = wholeDays(date);
    auto appendPictures = [&pictures](TEventItem &event) {
        for (const TImageItem &picture : pictures)
            event.Imagelist.Add(std::make_unique<TImageItem>(picture));
    };
    for (int i = Eventdata.Count() - 1; i >= 0; --i) {
        TEventItem &event = Eventdata.Items(i);
        if (wholeDays(event.Date) == day) {
            StockEventPlace place{&event, false, event.Imagelist.Count()};
            event.UserEvents.Add(std::move(userEvent));
            appendPictures(event);
            return place;
        }
    }
    auto event = std::make_unique<TEventItem>();
    event->Date = day;
    event->Time = time;
    event->UserEvents.Add(std::move(userEvent));
    appendPictures(*event);
    return {&Eventdata.Add(std::move(event)), true, 0};
}

namespace {

int nextActive(const TAppliance &list, int start) {
    const int n = list.Count();
    for (int step = 1; step <= n; ++step) {
        const int at = ((start + step) % n + n) % n;
        if (list.Items(at).IsActive())
            return at;
    }
    return start;
}

} // namespace

int TTank::NextActiveFilter(int start) const {
    return nextActive(Filters, start);
}

int TTank::NextActivePump(int start) const {
    return nextActive(Pumps, start);
}

void PrepareNewTank(TTank &tank, const QString &name) {
    tank.Name = name;
    tank.Useappsettings = true;
    tank.BackupSettings.Assign(AppSettings());
    for (int k = 0; k < TankTargetKindCount; ++k) {
        for (int slot = 0; slot < 100; ++slot) {
            const MeasurementDefinition &d =
                tank.BackupSettings.MSettings[static_cast<std::size_t>(slot)];
            if (d.kind == k) {
                tank.WaterValues[static_cast<std::size_t>(k)].Min = d.Minvalue;
                tank.WaterValues[static_cast<std::size_t>(k)].Max = d.Maxvalue;
                break;
            }
        }
    }
    tank.TakeOverEventSymbols();
}

} // namespace korvane
