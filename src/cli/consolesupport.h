#pragma once

// What the commands that work on an aquarium file share: the console's
// answers to the core's messages and questions, the program settings of the
// installation, and loading the aquarium named on the command line.
#include "common/userdialogs.h"

#include <QString>
#include <QTextStream>

namespace korvane {
class TTank;
}

namespace korvane::cli {

// Messages go to standard error; questions get their escape answer. The
// water value question before a species goes in is answered "Ja" when the
// command was asked to put the species in (Accept), otherwise "Nein".
// Installed for the lifetime of the object.
class ConsoleDialogs final : public UserDialogs {
public:
    enum class WaterCheck { Decline, Accept };

    explicit ConsoleDialogs(QTextStream &err, WaterCheck water = WaterCheck::Decline);
    ~ConsoleDialogs() override;
    ConsoleDialogs(const ConsoleDialogs &) = delete;
    ConsoleDialogs &operator=(const ConsoleDialogs &) = delete;

    void inform(const QString &text) override;
    void warn(const QString &text) override;
    Answer ask(const Question &question) override;
    Answer askWaterValues(const WaterValuesQuestion &question) override;

private:
    QTextStream &m_err;
    WaterCheck m_water;
};

// Lays out the installation's folders and loads the program settings.
void loadInstallationSettings();

// Loads the aquarium file named on the command line. A missing file, a file
// that cannot be read and a file of version 3 are refused with their message
// (false).
bool loadTank(TTank &tank, const QString &file, QTextStream &err);

} // namespace korvane::cli
