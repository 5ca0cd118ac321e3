// korvane4-cli: the headless companion of the program. Subcommands live in
// their own files and register themselves; none of them needs a display.
#include "cli/command.h"
#include "platform/versioninfo.h"

#include <QCoreApplication>

namespace korvane::cli {

namespace {
QList<Command> &registry() {
    static QList<Command> list;
    return list;
}
} // namespace

const QList<Command> &commands() { return registry(); }

CommandRegistration::CommandRegistration(Command command) { registry().append(std::move(command)); }

} // namespace korvane::cli

namespace {

int printVersion(QTextStream &out) {
    const auto &info = korvane::platform::versionInfo();
    out << "korvane4-cli " << info.text() << '\n' << info.copyright << '\n';
    return 0;
}

int usage(QTextStream &err) {
    err << "usage: korvane4-cli --version\n";
    for (const auto &command : korvane::cli::commands())
        err << "       korvane4-cli " << command.usage << '\n';
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage(err);
    if (args.first() == QLatin1String("--version"))
        return printVersion(out);
    for (const auto &command : korvane::cli::commands()) {
        if (command.name == args.first()) {
            const int code = command.run(args.mid(1), out, err);
            out.flush();
            err.flush();
            return code;
        }
    }
    return usage(err);
}
