/*
 * Imports the settings of a version 3 installation into the current program. Run reads the old
 * korvane.ini through OldIni and exposes it in m_ini only while the take steps run. Units,
 * switches and measurement definitions go straight into AppSettings; own events and cost
 * categories also write mapping files that relate old positions to new numbers; databases,
 * pictures and optionally .kvn tank files are then copied or converted. The settings are saved
 * after the own events, and a failure up to and including the databases ends the run as Failed.
 * Picture and tank file problems only show in convert.log, after which the program ini records the
 * import as done.
 */
#include "legacy/settingsimport.h"

#include "app/processvalues.h"
#include "common/coretext.h"
#include "common/userdialogs.h"
#include "common/windows1252.h"
#include "document/tank.h"
#include "document/tankitems.h"
#include "legacy/oldmappings.h"
#include "settings/appsettings.h"
#include "settings/measurementkind.h"
#include "settings/settings.h"
#include "storage/carefulsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSettings>
#include <array>
#include <utility>

namespace korvane {

// The old program wrote its ini file in the Windows code page; sections and
// keys compare without regard to case, and a section keeps its keys in file
// order (the cost categories are read in that order).
class Version3SettingsImport::OldIni {
public:
    // A file that cannot be opened leaves no sections, so every lookup falls back. Lines are
    // trimmed, which also drops the "\r" of "\r\n". Lines starting with ';' and lines with no '='
    // or with '=' first are skipped. Keys before any section header go into the section "".
    explicit OldIni(const QString &fileName) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QString section;
        for (const QByteArray &raw : file.readAll().split('\n')) {
            const QString line = fromWindows1252(raw).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
                continue;
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                // Section names are stored in lower case; value() lowers its argument, so
                // "[UNITS]" matches "Units".
                section = line.mid(1, line.size() - 2).trimmed().toLower();
                m_sections[section];
                continue;
            }
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq <= 0)
                continue;
            // Duplicate keys are all kept in order; value() returns the first.
            m_sections[section].append({line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
        }
    }

    // Returns nullopt for a missing section or key, which is distinct from an empty value; flag
    // and oldColor rely on that difference.
    std::optional<QString> value(const QString &section, const QString &key) const {
        const auto it = m_sections.constFind(section.toLower());
        if (it == m_sections.constEnd())
            return std::nullopt;
        for (const auto &entry : *it)
            if (entry.first.compare(key, Qt::CaseInsensitive) == 0)
                return entry.second;
        return std::nullopt;
    }
    QString text(const QString &section, const QString &key, const QString &fallback = {}) const {
        return value(section, key).value_or(fallback);
    }
    // A missing key or a value such as "3.0" that is not a whole number gives fallback.
    std::int32_t integer(const QString &section, const QString &key, std::int32_t fallback) const {
        bool ok = false;
        const int n = text(section, key).toInt(&ok);
        return ok ? n : fallback;
    }
    // Written as a number (0 false) or as a word.
    bool flag(const QString &section, const QString &key, bool fallback) const {
        const auto v = value(section, key);
        if (!v)
            return fallback;
        bool ok = false;
        const int n = v->toInt(&ok);
        if (ok)
            return n != 0;
        if (v->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (v->compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        return fallback;
    }
    // Only the values, in file order, with the keys ignored; a missing section gives an empty
    // list.
    QStringList values(const QString &section) const {
        QStringList result;
        for (const auto &entry : m_sections.value(section.toLower()))
            result.append(entry.second);
        return result;
    }

private:
    QHash<QString, QList<std::pair<QString, QString>>> m_sections;
};

namespace {

// The literals are UTF-8, which keeps umlauts intact.
QString str(const char *text) {
    return QString::fromUtf8(text);
}

// A number written with either decimal sign ("2,50" or "2.50").
std::optional<double> oldNumber(QString text) {
    text = text.trimmed();
    qsizetype sign = text.indexOf(QLatin1Char(','));
    if (sign < 0)
        sign = text.indexOf(QLatin1Char('.'));
    if (sign >= 0)
        text[sign] = QLatin1Char('.');
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Colours as 0x00BBGGRR.
constexpr std::uint32_t Black = 0x000000, Maroon = 0x000080, Green = 0x008000, Olive = 0x008080,
                        Navy = 0x800000, Purple = 0x800080, Teal = 0x808000, Gray = 0x808080,
                        Silver = 0xC0C0C0, Red = 0x0000FF, Lime = 0x00FF00, Yellow = 0x00FFFF,
                        Blue = 0xFF0000, Fuchsia = 0xFF00FF, Aqua = 0xFFFF00, White = 0xFFFFFF;

// Positions 0 to 12 take the listed colours; position 13 and above get Black.
std::uint32_t defaultColor(int position) {
    static constexpr std::array<std::uint32_t, 13> colors{
        Black, Teal, Blue, Red, Purple, Navy, Silver, Olive, Green, Fuchsia, Aqua, Maroon, Black};
    return position < static_cast<int>(colors.size()) ? colors[static_cast<std::size_t>(position)]
                                                      : Black;
}

// A colour written as a name ("clRed" or "Red") or as a number (decimal,
// "$00FF00" or "0x00FF00").
std::uint32_t oldColor(const std::optional<QString> &written, int position) {
    // A missing or empty entry gives the default for its position. "$00FF00" and "0x00FF00" are
    // read as hexadecimal and anything else as decimal, keeping the low 32 bits.
    if (!written || written->isEmpty())
        return defaultColor(position);
    QString text = written->trimmed();
    bool ok = false;
    qint64 number = 0;
    if (text.startsWith(QLatin1Char('$')))
        number = text.mid(1).toLongLong(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        number = text.mid(2).toLongLong(&ok, 16);
    else
        number = text.toLongLong(&ok, 10);
    if (ok)
        return static_cast<std::uint32_t>(number);
    // "clRed" becomes "Red" and then "red" for the lookup; unknown names give the default for the
    // position.
    if (text.startsWith(QLatin1String("cl"), Qt::CaseInsensitive))
        text = text.mid(2);
    static const QHash<QString, std::uint32_t> names{
        {QStringLiteral("black"), Black},   {QStringLiteral("maroon"), Maroon},
        {QStringLiteral("green"), Green},   {QStringLiteral("olive"), Olive},
        {QStringLiteral("navy"), Navy},     {QStringLiteral("purple"), Purple},
        {QStringLiteral("teal"), Teal},     {QStringLiteral("gray"), Gray},
        {QStringLiteral("silver"), Silver}, {QStringLiteral("red"), Red},
        {QStringLiteral("lime"), Lime},     {QStringLiteral("yellow"), Yellow},
        {QStringLiteral("blue"), Blue},     {QStringLiteral("fuchsia"), Fuchsia},
        {QStringLiteral("aqua"), Aqua},     {QStringLiteral("white"), White}};
    return names.value(text.toLower(), defaultColor(position));
}

// Writes Windows-1252 with "\r\n" line ends. A failure is shown to the user and returned.
bool writeLines(const QString &fileName, const QStringList &lines) {
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toWindows1252(line) + "\r\n";
    const WriteOutcome outcome =
        WriteFileCarefully(fileName, [&bytes](QIODevice &device) { device.write(bytes); });
    if (!outcome.written())
        userDialogs().warn(CoreText::tr("Die Datei \"%1\" konnte nicht geschrieben werden: %2")
                               .arg(QDir::toNativeSeparators(fileName), outcome.error));
    return outcome.written();
}

// A failure is shown to the user with the error text reported by WriteOldMapping.
bool writeMapping(const QString &fileName, const QList<int> &lines) {
    QString error;
    if (WriteOldMapping(fileName, lines, &error))
        return true;
    userDialogs().warn(CoreText::tr("Die Datei \"%1\" konnte nicht geschrieben werden: %2")
                           .arg(QDir::toNativeSeparators(fileName), error));
    return false;
}

// The entry of a folder with that name in any letter case; the name itself
// when there is none.
QString childOf(const QString &folder, const QString &name) {
    const QDir dir(folder);
    for (const QString &entry :
         dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return dir.filePath(name);
}

// A name for a copy in folder that no file has yet: the name itself, else
// "name (2).ext", "name (3).ext", ...
QString freeName(const QString &folder, const QString &name) {
    // Example: if "a.jpg" exists, "a (2).jpg" is tried, then "a (3).jpg" and so on.
    // completeBaseName keeps inner dots, so "x.tar.gz" gives "x.tar (2).gz".
    const QDir dir(folder);
    if (!QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate =
            dir.filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace

// IniFolder is used as a prefix with no separator added, so it must end in one.
QString ProgramIniFileName() {
    return processValues().IniFolder + QStringLiteral("korvane.ini");
}

// Clears the whole section, removing any DONE entry, then stores whether the question shows again.
void DeclineVersion3Import(bool dontShowAgain) {
    QSettings ini(ProgramIniFileName(), QSettings::IniFormat);
    ini.remove(QStringLiteral("CONVERTOLDSETTINGS"));
    ini.setValue(QStringLiteral("CONVERTOLDSETTINGS/SHOW"), !dontShowAgain);
}

Version3SettingsImport::Version3SettingsImport(QString oldFolder, Version3ImportQuestions questions)
    : m_oldFolder(std::move(oldFolder)), m_questions(std::move(questions)) {
    // Appends '/' unless the folder is empty or already ends with it.
    if (!m_oldFolder.isEmpty() && !m_oldFolder.endsWith(QLatin1Char('/')))
        m_oldFolder += QLatin1Char('/');
}

// The position in the returned list is the old category number; the five defaults are used when
// the section is missing or empty.
QStringList Version3SettingsImport::OldCostCategories(const QString &oldFolder) {
    const OldIni ini(childOf(oldFolder, QStringLiteral("korvane.ini")));
    QStringList categories = ini.values(QStringLiteral("CostKategory"));
    if (categories.isEmpty())
        categories = {str("Futterkosten"), str("Sonstige Kosten"), str("Filtermaterial"),
                      str("Zubehör"), str("Literatur")};
    return categories;
}

Version3ImportResult Version3SettingsImport::Run(bool convertTankFiles) {
    const ProcessValues &pv = processValues();
    const QFileInfo oldInfo(m_oldFolder);
    const QFileInfo programInfo(pv.ProgramFolder);
    // The same folder, also when reached by another path.
    const bool sameFolder =
        oldInfo.exists() && oldInfo.canonicalFilePath() == programInfo.canonicalFilePath();
    if (sameFolder) {
        userDialogs().warn(
            str("Das gewählte Verzeichnis der alten Version ist identisch mit dem Verzeichnis der "
                "neuen Version. Eine Konvertierung ist damit unmöglich. Installieren Sie Korvane 4 "
                "in ein neues Verzeichnis."));
        return Version3ImportResult::Refused;
    }
    const QString iniName = childOf(m_oldFolder, QStringLiteral("korvane.ini"));
    // Without an old ini there is nothing to import, and no message is shown.
    if (!QFileInfo(iniName).isFile())
        return Version3ImportResult::Refused;

    const OldIni ini(iniName);
    // m_ini points at the local ini; nothing returns between here and its reset, so it never
    // outlives ini.
    m_ini = &ini;
    takeUnitsAndSwitches();
    takeMeasurementKinds();
    bool ok = takeOwnEvents();
    // The settings are saved before the mapping files for costs and databases are written. &&
    // skips every later step once one has failed.
    if (ok && AppSettings().SaveToFile(pv.SettingsFileName) != SaveResult::Saved)
        ok = false; // reported by the save
    ok = ok && takeCostCategories();
    ok = ok && takeDatabases();
    m_ini = nullptr;
    if (!ok)
        return Version3ImportResult::Failed;
    // Pictures and tank files come only after success, and their failures do not change the
    // result.
    takePictures();
    if (convertTankFiles)
        this->convertTankFiles();

    // The log is a help for support; the import counts without it.
    static_cast<void>(writeLines(pv.ProgramFolder + QStringLiteral("convert.log"), m_log));
    // Records the import so the question is not asked again. If this cannot be stored, the result
    // is Failed even though the files were already copied.
    QSettings programIni(ProgramIniFileName(), QSettings::IniFormat);
    programIni.setValue(QStringLiteral("CONVERTOLDSETTINGS/DONE"), true);
    programIni.setValue(QStringLiteral("CONVERTOLDSETTINGS/SHOW"), false);
    programIni.sync();
    if (programIni.status() != QSettings::NoError)
        return Version3ImportResult::Failed;
    return Version3ImportResult::Done;
}

void Version3SettingsImport::takeUnitsAndSwitches() {
    const OldIni &ini = *m_ini;
    TSettings &s = AppSettings();
    const QString units = QStringLiteral("Units");
    // Missing unit keys become 0. A VUnit of 0 gives volume unit 0; otherwise GUnit non-zero gives
    // 2 and zero gives 1.
    s.LengthUnit = ini.integer(units, QStringLiteral("LUnit"), 0);
    s.TempUnit = ini.integer(units, QStringLiteral("TUnit"), 0);
    s.HardnessUnit = ini.integer(units, QStringLiteral("HUnit"), 0);
    if (ini.integer(units, QStringLiteral("VUnit"), 0) == 0)
        s.VolUnit = 0;
    else
        s.VolUnit = ini.integer(units, QStringLiteral("GUnit"), 0) != 0 ? 2 : 1;
    s.UpdateUnitTexts();
    log(str("Einheiten wurden konvertiert."));

    const QString general = QStringLiteral("Einstellungen");
    // A missing key uses the text "0,13" and an unparsable value uses 0.13, so both give the same
    // price; the water price works alike with 2.5.
    s.EPrice = oldNumber(ini.text(general, QStringLiteral("KWPreis"), QStringLiteral("0,13")))
                   .value_or(0.13);
    s.WPrice = oldNumber(ini.text(general, QStringLiteral("QMPreis"), QStringLiteral("2,50")))
                   .value_or(2.5);
    log(str("Preise wurden konvertiert."));
    s.UseSystemCurrency = ini.flag(general, QStringLiteral("Systemwaehrung"), true);
    // The stored currency is taken only when the system currency is off; a missing key uses the
    // system symbol.
    if (!s.UseSystemCurrency)
        s.Currency = ini.text(general, QStringLiteral("Waehrung"), systemCurrencySymbol());
    // Called again because the currency may have changed since the first call.
    s.UpdateUnitTexts();
    log(str("Währungseinstellung wurden konvertiert."));
    s.CalcAutoSchedules = ini.flag(general, QStringLiteral("CalcAutoSchedules"), true);
    s.OpenLastFilesOnStartup = ini.flag(general, QStringLiteral("Openlastfiles"), false);
    s.AlwaysStartOnTankSheet = ini.flag(general, QStringLiteral("Openonlytanksheet"), false);
    s.ShowHints = ini.flag(general, QStringLiteral("Showhints"), true);
    s.ShowSchedulesOnStartup = ini.flag(general, QStringLiteral("Termincheck"), true);
    log(str("Termineinstellungen wurden übernommen"));
}

void Version3SettingsImport::takeMeasurementKinds() {
    const OldIni &ini = *m_ini;
    TSettings &s = AppSettings();
    // Sections Mess1 to Mess100 fill MSettings[0] to [99]; each entry is reset first and kind -1
    // leaves it without a type.
    for (int i = 0; i < 100; ++i) {
        MeasurementDefinition &m = s.MSettings[static_cast<std::size_t>(i)];
        const QString section = QStringLiteral("Mess%1").arg(i + 1);
        m = MeasurementDefinition{};
        m.kind = -1;
        m.Caption = ini.text(section, QStringLiteral("Name"));
        m.ShortCaption = m.Caption;
        m.UnitCaption = ini.text(section, QStringLiteral("Einheit"));
        m.Minvalue = oldNumber(ini.text(section, QStringLiteral("WMin"))).value_or(0);
        m.Maxvalue = oldNumber(ini.text(section, QStringLiteral("WMax"))).value_or(0);
        m.Color = oldColor(ini.value(section, QStringLiteral("Color")), i);
    }
    for (int i = 0; i < 100; ++i)
        if (!s.MSettings[static_cast<std::size_t>(i)].Caption.isEmpty())
            log(str("Messwerteinstellung für <%1> wurde hinzugefügt")
                    .arg(s.MSettings[static_cast<std::size_t>(i)].Caption));
    const QStringList &kindNames = processValues().MeasurementKindNames;
    // Only named definitions are asked about, and only when a callback exists. The answer is taken
    // only when it is non-negative and IsStoredMeasurementKind accepts it; the log uses the kind's
    // name, or its number when there is no name.
    for (int i = 0; i < 100; ++i) {
        MeasurementDefinition &m = s.MSettings[static_cast<std::size_t>(i)];
        if (m.Caption.isEmpty() || !m_questions.measurementKind)
            continue;
        const std::optional<std::int32_t> kind = m_questions.measurementKind(m.Caption);
        if (!kind || !IsStoredMeasurementKind(*kind) || *kind < 0)
            continue;
        m.kind = *kind;
        log(str("Messwert <%1> wurde dem Typ <%2> zugeordnet")
                .arg(m.Caption, kindNames.value(*kind, QString::number(*kind))));
    }
}

bool Version3SettingsImport::takeOwnEvents() {
    const OldIni &ini = *m_ini;
    TSettings &s = AppSettings();
    QList<int> lines;
    // Each old event gives one mapping line: -1 for an empty caption, else the new EventIndex, so
    // line n-1 stands for old event n.
    for (int n = 1; n <= OldOwnEventCount; ++n) {
        const QString section = QStringLiteral("Eigendaten%1").arg(n);
        const QString caption = ini.text(section, QStringLiteral("Caption"));
        if (caption.isEmpty()) {
            lines.append(-1);
            continue;
        }
        TUsereventItem &event = s.ESettings->Add();
        event.Caption = caption;
        event.Comment = ini.text(section, QStringLiteral("Text"));
        event.UnitCaption = ini.text(section, QStringLiteral("Einheit"));
        event.ShowInStats = ini.flag(section, QStringLiteral("Stats"), false);
        // From old event 6 on, events carry a value.
        event.HasValue = n >= 6;
        event.EventImageIndex = 16;
        // The counter is incremented first, so every added event gets a new, higher number.
        event.EventIndex = ++s.UserEventIndex;
        lines.append(event.EventIndex);
        log(str("Ereignis <%1> wurde hinzugefügt").arg(caption));
    }
    return writeMapping(OldEventsFileName(), lines);
}

bool Version3SettingsImport::takeCostCategories() {
    const TCostAccountList &accounts = *AppSettings().CostAccounts;
    QList<int> lines;
    const QStringList categories = OldCostCategories(m_oldFolder);
    // At most 200 categories are handled; without a callback every line is -1. The answer is
    // written even when no such account exists, but only a found account is logged.
    for (int i = 0; i < categories.size() && i < 200; ++i) {
        const std::int32_t account =
            m_questions.costAccount ? m_questions.costAccount(categories[i]) : -1;
        lines.append(account);
        const int pos = account >= 0 ? accounts.IndexOfAccount(account) : -1;
        if (pos >= 0)
            log(str("Alte Kostenkategorie <%1> wurden dem neuen Konto <%2> zugeordnet")
                    .arg(categories[i], accounts.Items(pos).Caption));
    }
    return writeMapping(OldAccountsFileName(), lines);
}

bool Version3SettingsImport::takeDatabases() {
    // The four database files are handled one by one, and a missing source is skipped. A failure
    // returns false at once, and the databases replaced before it stay replaced.
    const QString oldData = childOf(m_oldFolder, QStringLiteral("data"));
    const QString dataFolder = processValues().DataFolder;
    for (const char *name :
         {"fishdb_ge.kvd", "plantdb_ge.kvd", "invertdb_ge.kvd", "fnamedb_ge.kvd"}) {
        const QString source = childOf(oldData, QString::fromLatin1(name));
        if (!QFileInfo(source).isFile())
            continue;
        const QString target = dataFolder + QString::fromLatin1(name);
        const QString original = target + QStringLiteral(".original");
        // The old database first goes into a file of its own beside the
        // target; only a complete copy takes the current file's place.
        const QString incoming =
            freeName(dataFolder, QString::fromLatin1(name) + QStringLiteral(".import"));
        QString error;
        if (!CopyFileCarefully(source, incoming, &error)) {
            QFile::remove(incoming);
            userDialogs().warn(CoreText::tr("Die Datei \"%1\" konnte nicht kopiert werden: %2")
                                   .arg(QDir::toNativeSeparators(source), error));
            return false;
        }
        bool keptOriginal = false;
        if (QFileInfo::exists(target)) {
            // A second import keeps the very first original.
            if (QFileInfo::exists(original) ? QFile::remove(target)
                                            : QFile::rename(target, original))
                keptOriginal = !QFileInfo::exists(target);
            if (!keptOriginal) {
                QFile::remove(incoming);
                userDialogs().warn(CoreText::tr("Die Datei \"%1\" konnte nicht umbenannt werden.")
                                       .arg(QDir::toNativeSeparators(target)));
                return false;
            }
        }
        if (!QFile::rename(incoming, target)) {
            QFile::remove(incoming);
            // On failure the target is restored from ".original"; after an earlier import this is
            // the very first original, not the file just removed.
            if (keptOriginal)
                static_cast<void>(QFile::copy(original, target));
            userDialogs().warn(CoreText::tr("Die Datei \"%1\" konnte nicht umbenannt werden.")
                                   .arg(QDir::toNativeSeparators(target)));
            return false;
        }
    }
    return true;
}

void Version3SettingsImport::takePictures() {
    const ProcessValues &pv = processValues();
    // Each old picture folder is paired with its target folder and the log line written for it.
    const std::array<std::pair<const char *, std::pair<QString, const char *>>, 3> folders{{
        {"fishimg", {pv.FishImageFolder, "Copied: Fish images"}},
        {"plantimg", {pv.PlantImageFolder, "Copied: Plant images"}},
        {"invertimg", {pv.InvertImageFolder, "Copied: Invert images"}},
    }};
    for (const auto &[oldName, target] : folders) {
        const QDir source(childOf(m_oldFolder, QString::fromLatin1(oldName)));
        if (!source.exists())
            continue;
        QDir().mkpath(target.first);
        bool copied = true;
        // Every file is copied under a free name, so existing pictures are never overwritten. The
        // && keeps copied false once a copy fails, and the log line appears only when all copies
        // succeeded.
        for (const QFileInfo &file : source.entryInfoList(QDir::Files | QDir::Hidden))
            copied = CopyFileCarefully(file.filePath(), freeName(target.first, file.fileName())) &&
                     copied;
        if (copied)
            log(QString::fromLatin1(target.second));
    }
}

// Handles only files ending in ".kvn" (any case), in name order. Each is loaded as a document and
// saved as "KVN4-" plus its name in the program folder, leaving the old file untouched. A load
// failure is logged and skipped, while a failed save stops the remaining files; any other save
// result is logged as converted.
void Version3SettingsImport::convertTankFiles() {
    const QString programFolder = processValues().ProgramFolder;
    const QDir old(m_oldFolder);
    for (const QFileInfo &file : old.entryInfoList(QDir::Files, QDir::Name)) {
        if (file.suffix().compare(QLatin1String("kvn"), Qt::CaseInsensitive) != 0)
            continue;
        const QString name = file.fileName();
        TTank document;
        if (document.LoadFromFile(file.filePath()) != LoadResult::Loaded) {
            log(str("FEHLER: Die alte Datei \"%1\" konnte nicht konvertiert werden!").arg(name));
            continue;
        }
        if (document.SaveToFile(programFolder + QStringLiteral("KVN4-") + name) ==
            SaveResult::Failed)
            return; // reported by the save; the remaining files stay as they are
        log(str("Die Datei \"%1\" wurde konvertiert in \"KVN4-%1\" umbenannt!").arg(name));
    }
}

} // namespace korvane
