// korvane4-cli: the headless companion of the program. Subcommands live in
// their own files and register themselves; none of them needs a display.
#include "cli/command.h"
#include "common/daynumber.h"
#include "platform/versioninfo.h"

#include <QCoreApplication>
#include <QDate>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace korvane::cli {

namespace {
QList<Command> &registry() {
    static QList<Command> list;
    return list;
}
} // namespace

const QList<Command> &commands() {
    return registry();
}

CommandRegistration::CommandRegistration(Command command) {
    registry().append(std::move(command));
}

} // namespace korvane::cli

namespace {

int printVersion(QTextStream &out) {
    const auto &info = korvane::platform::versionInfo();
    out << "korvane4-cli " << info.text() << '\n' << info.copyright << '\n';
    return 0;
}

// Everything a command printed must have reached standard output (a full
// disk, a closed pipe): otherwise the command failed, whatever it reported.
int finish(int code, QTextStream &out, QTextStream &err) {
    out.flush();
    const bool failed = out.status() != QTextStream::Ok;
    errno = 0;
    const bool flushFailed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (failed || flushFailed) {
        const int error = errno;
        err << "Die Ausgabe konnte nicht geschrieben werden";
        if (error != 0)
            err << ": " << QString::fromLocal8Bit(std::strerror(error));
        err << '\n';
        code = 1;
    }
    err.flush();
    return code;
}

int usage(QTextStream &err) {
    err << "usage: korvane4-cli --version\n";
    err << "       korvane4-cli [--today YYYY-MM-DD] COMMAND ...\n";
    for (const auto &command : korvane::cli::commands())
        err << "       korvane4-cli " << command.usage << '\n';
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments().mid(1);
    // "--today YYYY-MM-DD" before the command fixes the day every command
    // takes as today (the time of day is then 0:00).
    if (!args.isEmpty() && args.first() == QLatin1String("--today")) {
        const QDate today =
            args.size() > 1 ? QDate::fromString(args.at(1), QStringLiteral("yyyy-MM-dd")) : QDate();
        if (!today.isValid()) {
            err << "korvane4-cli: --today erwartet ein Datum JJJJ-MM-TT\n";
            return usage(err);
        }
        korvane::setTodayOverride(today);
        args = args.mid(2);
    }
    if (args.isEmpty())
        return usage(err);
    if (args.first() == QLatin1String("--version"))
        return finish(printVersion(out), out, err);
    for (const auto &command : korvane::cli::commands()) {
        if (command.name == args.first())
            return finish(command.run(args.mid(1), out, err), out, err);
    }
    return usage(err);
}
