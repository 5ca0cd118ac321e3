#pragma once

#include <QString>
#include <QStringList>

namespace korvane {

// The values that tell every part of the program where its installation
// lives and which language it speaks. Written during start-up only
// (setupPaths() in app/installation.h), read everywhere afterwards.
// Folder values end in "/".
struct ProcessValues {
    QString ProgramFolder;
    QString DataFolder;
    QString IniFolder;
    QString TemplateFolder;
    QString FishImageFolder;
    QString PlantImageFolder;
    QString InvertImageFolder;
    QString SettingsFileName;
    QString ScheduleFileName;
    int Language = 0; // 0 German, 1 English, 2 Italian
    QStringList MeasurementKindNames; // 16 built-in measurement kinds
};

ProcessValues &processValues();

} // namespace korvane
