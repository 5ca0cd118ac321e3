// Build-time generator of the installed program files data/korvane.cfg (the
// default settings, from the readable text source) and data/schedule.cfg (an
// empty program schedule).
//
// usage: korvane_defaultsettings SOURCE.txt OUT/korvane.cfg OUT/schedule.cfg
#include "schedule/schedule.h"
#include "settings/settings.h"
#include "settings/settingstext.h"
#include "storage/bexbinarystreamdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

using namespace korvane;

namespace {

// The parent folder is created first so that the save can write into an output folder that does
// not yet exist. A save error is reported and turned into false.
bool writeTree(TBexBinaryStreamData &tree, const QString &fileName, QTextStream &err) {
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    try {
        tree.SaveToFile(fileName);
    } catch (const EBexError &e) {
        err << fileName << ": " << e.Message() << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    QTextStream err(stderr);
    // A wrong argument count exits with 2. Read, parse and write failures exit with 1.
    if (argc != 4) {
        err << "usage: korvane_defaultsettings SOURCE.txt SETTINGS.cfg SCHEDULE.cfg\n";
        return 2;
    }
    const QString source = QFile::decodeName(argv[1]);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        err << source << ": " << in.errorString() << '\n';
        return 1;
    }
    TSettings settings;
    QString error;
    // If the text fails to parse, the program stops before any output file is written.
    if (!ReadSettingsText(QString::fromUtf8(in.readAll()), settings, &error)) {
        err << source << ": " << error << '\n';
        return 1;
    }

    TBexBinaryStreamData settingsTree;
    // Each tree is labelled with its own application name, which tells the settings file from the
    // schedule file.
    settingsTree.SetApplicationName(QStringLiteral("KORVANESETTINGS"));
    settingsTree.SetApplicationVersion(QStringLiteral("4.0.0"));
    settings.WriteToTag(settingsTree);

    TBexBinaryStreamData scheduleTree;
    scheduleTree.SetApplicationName(QStringLiteral("KORVANESCHEDULE"));
    scheduleTree.SetApplicationVersion(QStringLiteral("4.0.0"));
    TSchedule().WriteToTag(scheduleTree);

    // The settings file is written first. If writing it fails, the schedule file is not attempted.
    if (!writeTree(settingsTree, QFile::decodeName(argv[2]), err) ||
        !writeTree(scheduleTree, QFile::decodeName(argv[3]), err))
        return 1;
    return 0;
}
