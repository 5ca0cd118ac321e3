#include "reports/ui/printrunner.h"

#include "app/processvalues.h"
#include "app/ui/filedialogs.h"
#include "app/ui/icons.h"
#include "common/userdialogs.h"
#include "document/tank.h"
#include "reports/reportbuilder.h"
#include "reports/reportcontext.h"
#include "reports/reportproject.h"
#include "reports/ui/reportpreview.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "tankwindow/ui/dialogrunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

namespace korvane::ui {

namespace {

PrintHook &installedHook() {
    static PrintHook hook;
    return hook;
}

// The texts of this file, under one translation context.
struct PrintRunnerText {
    Q_DECLARE_TR_FUNCTIONS(PrintRunner)
};

} // namespace

void setPrintHook(PrintHook hook) {
    installedHook() = std::move(hook);
}

bool ReportProjectAvailable() {
    const ProcessValues &values = processValues();
    return QFileInfo::exists(ReportProject::FileName(values.ProgramFolder, values.Language));
}

QString NoReportProjectText() {
    return PrintRunnerText::tr("Keine Reportdatei gefunden");
}

void PrintReport(QWidget *parent, const QString &name, TReportContext &context) {
    if (installedHook()) {
        installedHook()(name, context);
        return;
    }
    const std::optional<ReportProject> project = ReportProject::LoadInstalled();
    if (!project) {
        userDialogs().inform(NoReportProjectText());
        return;
    }
    std::unique_ptr<QTextDocument> document;
    {
        BusyScope busy;
        document = BuildReport(*project, name, context);
    }
    if (!document) {
        userDialogs().inform(
            PrintRunnerText::tr("Der Report \"%1\" fehlt in der Reportdatei.").arg(name));
        return;
    }
    // The resolution of the report's PDF file, so that the preview and the
    // printed page break lines and pages exactly as the saved file does.
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    printer.setPageLayout(ReportPageLayout(*document));
    TReportPreview preview(*document, name, printer, parent);
    // "Wohnzimmer - Messwerte" for a report of an aquarium.
    const QString title = document->metaInformation(QTextDocument::DocumentTitle);
    if (context.Tank && !context.Tank->Name.isEmpty() && !title.isEmpty())
        preview.setProposedName(context.Tank->Name + QStringLiteral(" - ") + title);
    runDialog(preview);
}

} // namespace korvane::ui
