#pragma once

#include <QPrintPreviewDialog>
#include <QPrinter>

class QAction;
class QTextDocument;

namespace korvane::ui {

// The print preview of a report: Qt's preview with its page navigation,
// zoom and print button, and one more tool button that saves the report as
// a PDF, HTML, ODT or text file.
class TReportPreview : public QPrintPreviewDialog {
    Q_OBJECT
public:
    // The printer must outlive the dialog.
    TReportPreview(QTextDocument &document, const QString &reportName, QPrinter &printer,
                   QWidget *parent = nullptr);

    QAction *saveAction() const { return m_save; }
    // The name the save dialog proposes, without folder and extension
    // (default: the report's title).
    void setProposedName(const QString &name) { m_proposedName = name; }
    // The save dialog of the tool button; true when a file was written.
    bool saveAs();

private:
    QTextDocument &m_document;
    QString m_reportName;
    QString m_proposedName;
    QAction *m_save = nullptr;
};

} // namespace korvane::ui
