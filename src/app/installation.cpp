#include "app/installation.h"

#include "app/processvalues.h"
#include "common/localeformat.h"
#include "platform/installationfolder.h"
#include "platform/instancelock.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace korvane::installation {

namespace {

const char *const kindNames[16] = {
    QT_TRANSLATE_NOOP("Korvane", "PH"),
    QT_TRANSLATE_NOOP("Korvane", "TEMP"),
    QT_TRANSLATE_NOOP("Korvane", "KH"),
    QT_TRANSLATE_NOOP("Korvane", "GH"),
    QT_TRANSLATE_NOOP("Korvane", "Leitwert"),
    QT_TRANSLATE_NOOP("Korvane", "Dichte"),
    QT_TRANSLATE_NOOP("Korvane", "Sauerstoff"),
    QT_TRANSLATE_NOOP("Korvane", "FE (Eisen)"),
    QT_TRANSLATE_NOOP("Korvane", "NO2 (Nitrit)"),
    QT_TRANSLATE_NOOP("Korvane", "NO3 (Nitrat)"),
    QT_TRANSLATE_NOOP("Korvane", "PO4 (Phosphat)"),
    QT_TRANSLATE_NOOP("Korvane", "NH4 (Ammonium)"),
    QT_TRANSLATE_NOOP("Korvane", "CU (Kupfer)"),
    QT_TRANSLATE_NOOP("Korvane", "CO2"),
    QT_TRANSLATE_NOOP("Korvane", "LICHT"),
    QT_TRANSLATE_NOOP("Korvane", "Sonstige"),
};

// The language pack in use; its bytes must outlive the translator.
struct LanguagePack {
    QByteArray bytes;
    QTranslator translator;
};
std::unique_ptr<LanguagePack> currentPack;

std::unique_ptr<platform::InstanceLock> instanceLock;

// Qt's own translations of the interface language.
std::unique_ptr<QTranslator> qtTranslator;

void removeLanguagePack() {
    if (currentPack) {
        QCoreApplication::removeTranslator(&currentPack->translator);
        currentPack.reset();
    }
}

// Installs a compiled translation file as the application's translator.
// A missing or broken file changes nothing.
void loadLanguagePack(const QString &fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    auto pack = std::make_unique<LanguagePack>();
    pack->bytes = file.readAll();
    if (pack->bytes.isEmpty() ||
        !pack->translator.load(reinterpret_cast<const uchar *>(pack->bytes.constData()),
                               static_cast<int>(pack->bytes.size())))
        return;
    if (QCoreApplication::instance() && QCoreApplication::installTranslator(&pack->translator))
        currentPack = std::move(pack);
}

bool writeTestFile(const QString &fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A length-prefixed string: 32-bit little-endian length, then the bytes.
    const QByteArray text("WRITETEST");
    QByteArray record;
    QDataStream stream(&record, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << static_cast<qint32>(text.size());
    record.append(text);
    const bool written = file.write(record) == record.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// Whether this process may replace the machine registry's file.
bool registryWritable() {
    const QFileInfo file(platform::Registry::fileOf(platform::Registry::Root::LocalMachine));
    return file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
}

// Moves "korvane.ini" from the program folder into the data folder when only
// the program folder has one, and returns the folder that holds it then.
QString relocateIni(const QString &programFolder, const QString &dataFolder) {
    const QString name = QStringLiteral("korvane.ini");
    const QString inData = dataFolder + name;
    const QString inProgram = programFolder + name;
    if (QFileInfo::exists(inData) || !QFileInfo::exists(inProgram))
        return dataFolder;
    QFile::copy(inProgram, inData); // never overwrites
    if (QFileInfo::exists(inData)) {
        QFile::remove(inProgram);
        // Once the copy exists every later start reads it, so it is the file
        // to use even if the original could not be removed.
        return dataFolder;
    }
    return QFileInfo::exists(inProgram) ? programFolder : dataFolder;
}

} // namespace

bool writeAccessTest() {
    const QString fileName = platform::installationFolder() + QStringLiteral("data/acctest.txt");
    if (!writeTestFile(fileName))
        return false;
    QFile::remove(fileName); // a file that stays behind does no harm

    platform::Registry registry(platform::Registry::Root::LocalMachine);
    if (!registry.openKey(QStringLiteral("\\Software\\Korvane Software\\Korvane4\\Acctest"), true))
        return false;
    // Every start after the first finds the value recorded: writing the same
    // bytes again would only sync the file and its folder to the disk once
    // more. The registry must still be writable (it is replaced through a
    // file beside it).
    if (registry.readInteger(QStringLiteral("acctest")) == 1 && registryWritable())
        return true;
    return registry.writeInteger(QStringLiteral("acctest"), 1);
}

QStringList measurementKindNames() {
    QStringList names;
    for (const char *text : kindNames)
        names.append(QCoreApplication::translate("Korvane", text));
    return names;
}

void setupPaths() {
    removeLanguagePack();
    ProcessValues &v = processValues();
    v = ProcessValues{};
    v.ProgramFolder = platform::installationFolder();
    v.DataFolder = v.ProgramFolder + QStringLiteral("data/");
    v.IniFolder = v.DataFolder;
    v.FishImageFolder = v.ProgramFolder + QStringLiteral("fishimg/");
    v.PlantImageFolder = v.ProgramFolder + QStringLiteral("plantimg/");
    v.InvertImageFolder = v.ProgramFolder + QStringLiteral("invertimg/");
    v.TemplateFolder = v.ProgramFolder + QStringLiteral("template/de/");
    v.SettingsFileName = v.DataFolder + QStringLiteral("korvane.cfg");
    v.ScheduleFileName = v.DataFolder + QStringLiteral("schedule.cfg");
    v.Language = 0;

    const QString italian = v.ProgramFolder + QStringLiteral("korvane4.IT");
    const QString english = v.ProgramFolder + QStringLiteral("korvane4.EN");
    if (QFileInfo::exists(italian)) {
        v.Language = 2; // language identifier 0x0410
        v.TemplateFolder = v.ProgramFolder + QStringLiteral("template/it/");
        loadLanguagePack(italian);
    } else if (QFileInfo::exists(english)) {
        v.Language = 1; // language identifier 0x0409
        v.TemplateFolder = v.ProgramFolder + QStringLiteral("template/en/");
        loadLanguagePack(english);
    }

    v.MeasurementKindNames = measurementKindNames();
    v.IniFolder = relocateIni(v.ProgramFolder, v.DataFolder);
}

void setApplicationIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Korvane 4"));
}

bool applyInterfaceLanguage(const QLocale &system) {
    const int language = processValues().Language;
    QLocale::setDefault(FormattingLocale(language, system));
    if (qtTranslator) {
        QCoreApplication::removeTranslator(qtTranslator.get());
        qtTranslator.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QtTranslationName(language),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (!QCoreApplication::instance() || !QCoreApplication::installTranslator(translator.get()))
        return false;
    qtTranslator = std::move(translator);
    return true;
}

bool takeInstanceLock() {
    if (!instanceLock)
        instanceLock =
            std::make_unique<platform::InstanceLock>(QString::fromLatin1(instanceLockName));
    return instanceLock->tryLock();
}

void releaseInstanceLock() {
    instanceLock.reset();
}

} // namespace korvane::installation
