// korvane4-cli: the headless companion of the program. Each subcommand is a
// small function; none of them needs a display.
#include "platform/versioninfo.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

int printVersion(QTextStream &out) {
    const auto &info = korvane::platform::versionInfo();
    out << "korvane4-cli " << info.text() << '\n' << info.copyright << '\n';
    return 0;
}

int usage(QTextStream &err) {
    err << "usage: korvane4-cli --version\n";
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.value(0) == QLatin1String("--version"))
        return printVersion(out);
    return usage(err);
}
