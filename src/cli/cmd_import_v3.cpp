// korvane4-cli import-v3: converts one aquarium file of version 3 into a
// current aquarium file. The account and own-event tables come from the
// program folder unless other files are named.
#include "cli/command.h"
#include "cli/consolesupport.h"
#include "common/coretext.h"
#include "document/tank.h"
#include "legacy/oldmappings.h"
#include "legacy/oldtankconversion.h"

#include <QFileInfo>

namespace {

int usageError(QTextStream &err) {
    err << "usage: korvane4-cli import-v3 OLD.kvn NEW.kvn [--accounts oldacc.dat] "
           "[--events oldevnt.dat]\n";
    return 2;
}

int importV3(const QStringList &args, QTextStream &out, QTextStream &err) {
    QStringList files;
    QString accounts;
    QString events;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--accounts") || arg == QLatin1String("--events")) {
            if (i + 1 >= args.size() || args.at(i + 1).isEmpty())
                return usageError(err);
            (arg == QLatin1String("--accounts") ? accounts : events) = args.at(++i);
        } else if (arg.startsWith(QLatin1String("--")) || arg.isEmpty()) {
            return usageError(err);
        } else {
            files << arg;
        }
    }
    if (files.size() != 2)
        return usageError(err);
    const QString &oldFile = files.at(0);
    const QString &newFile = files.at(1);
    const QFileInfo oldInfo(oldFile);
    const QFileInfo newInfo(newFile);
    if (newInfo.exists() && newInfo.canonicalFilePath() == oldInfo.canonicalFilePath()) {
        err << "NEW.kvn must not be the old file\n";
        return 2;
    }

    korvane::cli::ConsoleDialogs dialogs(err);
    korvane::cli::loadInstallationSettings();
    if (!oldInfo.isFile()) {
        err << QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(oldFile) << '\n';
        return 1;
    }
    if (accounts.isEmpty())
        accounts = korvane::OldAccountsFileName();
    if (events.isEmpty())
        events = korvane::OldEventsFileName();

    korvane::TTank tank;
    if (!korvane::ConvertOldTankFile(tank, oldFile, accounts, events)) {
        dialogs.warn(korvane::CoreText::tr("Import der Datei aus Version 3 ist fehlgeschlagen"));
        return 1;
    }
    if (tank.SaveToFile(newFile, korvane::TankFileFormat::Native) != korvane::SaveResult::Saved)
        return 1; // reported
    out << "written: " << newFile << '\n';
    return 0;
}

const korvane::cli::CommandRegistration registration{
    {QStringLiteral("import-v3"),
     QStringLiteral("import-v3 OLD.kvn NEW.kvn [--accounts oldacc.dat] [--events oldevnt.dat]"),
     importV3}};

} // namespace
