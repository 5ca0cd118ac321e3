#include "reports/ui/reportpreview.h"

#include "app/ui/filedialogs.h"
#include "app/ui/icons.h"
#include "reports/reportbuilder.h"
#include "settings/appsettings.h"
#include "settings/settings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>
#include <QToolBar>

namespace korvane::ui {

namespace {

// The file forms of the save button, in filter order, with their extension.
struct SaveForm {
    const char *filter;
    const char *suffix;
};
constexpr SaveForm SaveForms[] = {
    {QT_TRANSLATE_NOOP("korvane::ui::TReportPreview", "PDF-Datei (*.pdf)"), "pdf"},
    {QT_TRANSLATE_NOOP("korvane::ui::TReportPreview", "HTML-Datei (*.html *.htm)"), "html"},
    {QT_TRANSLATE_NOOP("korvane::ui::TReportPreview", "OpenDocument-Text (*.odt)"), "odt"},
    {QT_TRANSLATE_NOOP("korvane::ui::TReportPreview", "Text-Datei (*.txt)"), "txt"},
};

} // namespace

TReportPreview::TReportPreview(QTextDocument &document, const QString &reportName,
                               QPrinter &printer, QWidget *parent)
    : QPrintPreviewDialog(&printer, parent), m_document(document), m_reportName(reportName) {
    const QString title = document.metaInformation(QTextDocument::DocumentTitle);
    printer.setDocName(title.isEmpty() ? reportName : title);
    setWindowTitle(tr("Druckvorschau - %1").arg(title.isEmpty() ? reportName : title));
    m_proposedName = title.isEmpty() ? reportName : title;
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *printer) { PaintReport(m_document, *printer); });
    m_save = new QAction(programIcon(QStringLiteral("document-save-as")),
                         tr("Speichern als PDF, HTML, ODT oder Text"), this);
    m_save->setObjectName(QStringLiteral("saveReport"));
    connect(m_save, &QAction::triggered, this, [this] { saveAs(); });
    if (auto *bar = findChild<QToolBar *>()) {
        bar->addSeparator();
        bar->addAction(m_save);
    }
    resize(900, 700);
}

bool TReportPreview::saveAs() {
    QStringList filters;
    for (const SaveForm &form : SaveForms)
        filters << tr(form.filter);
    QString folder = AppSettings().SaveDialogInitialdir;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // Characters no file name may hold become blanks.
    QString base = m_proposedName;
    base.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral(" "));
    const QString proposed = QDir(folder).filePath(base.trimmed() + QStringLiteral(".pdf"));
    const FileDialogs::Choice choice =
        FileDialogs::save(this, tr("Report speichern"), proposed, filters, QStringLiteral("pdf"));
    if (choice.fileName.isEmpty())
        return false;
    QString fileName = choice.fileName;
    // A name without one of the known extensions gets the chosen filter's.
    if (ReportFormatOfFile(fileName) == ReportFormat::Unknown) {
        const int index = std::clamp(choice.filterIndex, 1, int(std::size(SaveForms))) - 1;
        fileName += QLatin1Char('.') + QLatin1String(SaveForms[index].suffix);
    }
    return WriteReport(m_document, fileName) == ReportWriteResult::Written;
}

} // namespace korvane::ui
