#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

namespace korvane {

// Taking over an installation of the program's version 3: its settings,
// own events, cost categories, species databases, pictures and (on request)
// its aquarium files. The window asks the user through the questions below
// and shows the log.

// The questions the import asks per old measured value and per old cost
// category.
struct Version3ImportQuestions {
    // The built-in kind (0..15) of an old measured value; nullopt when the
    // user declined to choose.
    std::function<std::optional<std::int32_t>(const QString &valueName)> measurementKind;
    // The number of the account an old cost category goes to; -1 for none.
    std::function<std::int32_t(const QString &category)> costAccount;
    // Told every status line as soon as it is logged (may be empty).
    std::function<void(const QString &line)> logLine;
};

enum class Version3ImportResult {
    Done,    // everything taken over; the offer is marked done
    Refused, // nothing done (same folder as this installation, no old settings)
    Failed,  // a step failed and was reported; the offer stays open
};

class Version3SettingsImport {
public:
    // oldFolder ends in "/".
    Version3SettingsImport(QString oldFolder, Version3ImportQuestions questions);

    // Runs every step in order. Reads the installation from the process
    // values and changes the program settings.
    [[nodiscard]] Version3ImportResult Run(bool convertTankFiles);

    // The status lines of the run so far.
    const QStringList &Log() const { return m_log; }

    // Cost categories of an old settings file, in file order; the five
    // standard categories when it names none.
    static QStringList OldCostCategories(const QString &oldFolder);

private:
    void log(const QString &line) {
        m_log.append(line);
        if (m_questions.logLine)
            m_questions.logLine(line);
    }
    void takeUnitsAndSwitches();
    void takeMeasurementKinds();
    bool takeOwnEvents();
    bool takeCostCategories();
    bool takeDatabases();
    void takePictures();
    void convertTankFiles();

    QString m_oldFolder;
    Version3ImportQuestions m_questions;
    QStringList m_log;
    class OldIni;
    const OldIni *m_ini = nullptr;
};

// The user closed the offer without importing: the offer's section is
// cleared and shown again at the next start unless dontShowAgain.
void DeclineVersion3Import(bool dontShowAgain);

// The program's own ini file ("korvane.ini" in the ini folder).
QString ProgramIniFileName();

} // namespace korvane
