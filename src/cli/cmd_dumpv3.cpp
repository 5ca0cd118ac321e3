// korvane4-cli dump-v3 OLD.kvn: every field of a version 3 aquarium file,
// one "name<TAB>value" line each, for support. Old records are read as
// stored (lengths in cm, water in litres, picture files not loaded).
#include "cli/command.h"
#include "cli/consolesupport.h"
#include "legacy/oldtank.h"
#include "legacy/oldtankdump.h"

namespace {

int runDumpV3(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (args.size() != 1) {
        err << "usage: korvane4-cli dump-v3 OLD.kvn\n";
        return 2;
    }
    korvane::cli::ConsoleDialogs dialogs(err);
    korvane::TOldTank tank;
    const korvane::OldTankReadOutcome outcome =
        korvane::ReadOldTankFile(args.at(0), tank, {nullptr, false});
    // A damaged file still shows what could be read before the damage.
    if (outcome.ok() || outcome.result == korvane::OldTankReadResult::Damaged) {
        for (const auto &[name, value] : korvane::OldTankFields(tank))
            out << name << '\t' << value << '\n';
    }
    if (outcome.ok())
        return 0;
    err << outcome.message << '\n';
    return 1;
}

const korvane::cli::CommandRegistration registration{
    {QStringLiteral("dump-v3"), QStringLiteral("dump-v3 OLD.kvn"), runDumpV3}};

} // namespace
