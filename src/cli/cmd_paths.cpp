// korvane4-cli paths: the process values of the installation this tool finds
// (its own folder, or KORVANE_HOME), one "Name=value" per line.
#include "app/installation.h"
#include "app/processvalues.h"
#include "cli/command.h"

namespace {

int printPaths(const QStringList &args, QTextStream &out, QTextStream &err) {
    if (!args.isEmpty()) {
        err << "usage: korvane4-cli paths\n";
        return 2;
    }
    korvane::installation::setupPaths();
    const korvane::ProcessValues &v = korvane::processValues();
    const std::pair<const char *, QString> values[] = {
        {"ProgramFolder", v.ProgramFolder},
        {"DataFolder", v.DataFolder},
        {"IniFolder", v.IniFolder},
        {"TemplateFolder", v.TemplateFolder},
        {"FishImageFolder", v.FishImageFolder},
        {"PlantImageFolder", v.PlantImageFolder},
        {"InvertImageFolder", v.InvertImageFolder},
        {"SettingsFileName", v.SettingsFileName},
        {"ScheduleFileName", v.ScheduleFileName},
        {"Language", QString::number(v.Language)},
    };
    for (const auto &[name, value] : values)
        out << name << '=' << value << '\n';
    return 0;
}

const korvane::cli::CommandRegistration registration{
    {QStringLiteral("paths"), QStringLiteral("paths"), printPaths}};

} // namespace
