// korvane4-cli dump FILE [OUT.xml]: the XML form of any tagged file.
#include "cli/command.h"
#include "storage/bexdump.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace {

int runDump(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.isEmpty() || args.size() > 2) {
        err << "usage: korvane4-cli dump FILE [OUT.xml]\n";
        return 2;
    }
    QString message;
    int result = 0;
    if (args.size() == 2) {
        QSaveFile target(args.at(1));
        if (!target.open(QIODevice::WriteOnly)) {
            err << "cannot write " << args.at(1) << ": " << target.errorString() << '\n';
            return korvane::BexDumpIoError;
        }
        result = korvane::DumpTaggedFileToXml(args.at(0), &target, message);
        if (result == 0 && !target.commit()) {
            message = QStringLiteral("cannot write %1: %2").arg(args.at(1), target.errorString());
            result = korvane::BexDumpIoError;
        }
    } else {
        out.flush();
        QFile standardOutput;
        standardOutput.open(stdout, QIODevice::WriteOnly);
        result = korvane::DumpTaggedFileToXml(args.at(0), &standardOutput, message);
        standardOutput.flush();
    }
    if (result != 0)
        err << message << '\n';
    return result;
}

const korvane::cli::CommandRegistration registration{
    {QStringLiteral("dump"), QStringLiteral("dump FILE [OUT.xml]"), runDump}};

} // namespace
