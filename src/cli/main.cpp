// korvane4-cli: the headless companion of the program. Subcommands live in
// their own files and register themselves; none of them needs a display.
#include "cli/command.h"
#include "common/daynumber.h"
#include "platform/versioninfo.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>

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

// Whether the command named on the command line draws text: it then runs in
// a GUI application on the offscreen platform, which needs no display.
bool commandDrawsText(int argc, char **argv) {
    int at = 1;
    if (at < argc && std::strcmp(argv[at], "--today") == 0)
        at += 2;
    if (at >= argc)
        return false;
    const QString name = QString::fromLocal8Bit(argv[at]);
    for (const auto &command : korvane::cli::commands())
        if (command.name == name)
            return command.drawsText;
    return false;
}

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv) {
    if (!commandDrawsText(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char **argv) {
#ifdef __GLIBC__
    // A command reads a large aquarium record by record and frees each
    // record's tags right away; the heap keeps freed memory for the next
    // record instead of giving it back to the system and faulting it in again.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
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
