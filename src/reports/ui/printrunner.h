#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace korvane {
struct TReportContext;
}

namespace korvane::ui {

// Every print command of the program ends here: the named report of the
// report project of the interface language is built from the context and
// shown in the print preview, from which the keeper prints it or saves it
// as PDF, HTML, ODT or plain text. Returns when the preview is closed. With
// no report project, or no report of that name, the keeper is told so and
// nothing is shown.
void PrintReport(QWidget *parent, const QString &name, TReportContext &context);

// Whether the report project of the interface language is installed; print
// commands stay usable without it (they then say that it is missing).
bool ReportProjectAvailable();
// The message shown when the application window finds no report project.
QString NoReportProjectText();

// Test seam: while a hook is installed, PrintReport hands the report name
// and the context to it instead of building and showing the report. An
// empty function restores the preview.
using PrintHook = std::function<void(const QString &name, TReportContext &context)>;
void setPrintHook(PrintHook hook);

} // namespace korvane::ui
