#pragma once

#include <QStringList>
#include <QTextStream>
#include <functional>

namespace korvane::cli {

// One subcommand of korvane4-cli. Each lives in its own source file and
// registers itself with a static CommandRegistration.
struct Command {
    QString name;
    QString usage; // e.g. "dump FILE [OUT.xml]"
    // Receives the arguments after the command name; returns the exit code.
    std::function<int(const QStringList &args, QTextStream &out, QTextStream &err)> run;
    // The command draws text into pictures and needs the fonts of a
    // (display-less) GUI application.
    bool drawsText = false;
};

const QList<Command> &commands();

struct CommandRegistration {
    explicit CommandRegistration(Command command);
};

} // namespace korvane::cli
