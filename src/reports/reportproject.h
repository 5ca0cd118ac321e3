#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvane {

// One named layout of a report project: its title (shown in the page header
// and as the document title) and its template text (HTML with feed tags, see
// reportbuilder.h).
struct ReportLayout {
    QString Name;
    QString Title;
    QString Template;
};

// The names of the reports every project holds, in the order `report --list`
// prints them.
QStringList StandardReportNames();

// The report project of one interface language: the named layouts read from
// the installed project file "reports/kvn4de.rav" (kvn4en, kvn4it).
class ReportProject {
public:
    // The project file of a language (0 German, 1 English, 2 Italian) in the
    // program folder (ending in "/").
    static QString FileName(const QString &programFolder, int language);

    // Reads a project file; nothing when it is missing or not a project
    // (the caller says "Keine Reportdatei gefunden").
    static std::optional<ReportProject> Load(const QString &fileName);
    // The project of the installation's language, from ProgramFolder().
    static std::optional<ReportProject> LoadInstalled();
    // A project from its file text (the same form the file holds).
    static std::optional<ReportProject> FromText(const QString &text);
    // A project from the readable sources it is built from: one "NAME.html"
    // layout per report in the folder; nothing when there is none.
    static std::optional<ReportProject> FromSourceFolder(const QString &folder);

    QStringList names() const;
    // The layout of that name (letter case ignored), nothing when unknown.
    std::optional<ReportLayout> layout(const QString &name) const;
    QString language() const { return m_language; }

private:
    QString m_language;
    QList<ReportLayout> m_layouts;
};

} // namespace korvane
