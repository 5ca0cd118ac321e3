#pragma once

#include "storage/carefulsave.h"

#include <QString>
#include <memory>

class QTextDocument;
class QPagedPaintDevice;
class QPageLayout;

namespace korvane {

class ReportProject;
struct TReportContext;

// Builds the named report of the project from the feeds over the context:
// the layout's template is filled (feed tags replaced, row blocks repeated
// for every printed row) and laid out as a rich text document. Null when the
// project has no report of that name.
//
// Template forms (all inside an HTML layout):
//   <#Feed.Column>             text of the column in the feed's current row
//                              (single-row feeds: row 0); HTML-escaped, line
//                              breaks kept; a graphic becomes a picture
//   <!--rows Feed--> ... <!--end-->
//                              repeated for every printed row of the feed
//                              (opened, counted, fetched and validated as the
//                              feeds want); blocks nest for detail feeds
//   <!--ifrows Feed--> ... <!--end-->
//                              kept only when the feed has a printed row
//   <!--ifvalue Feed.Column--> ... <!--end-->
//                              kept only when that value is not null and
//                              its text (or picture) not empty
std::unique_ptr<QTextDocument> BuildReport(const ReportProject &project, const QString &name,
                                           TReportContext &context);

// The output forms a report can be written in, chosen by the file's
// extension (letter case ignored).
enum class ReportFormat { Pdf, Html, Odt, Text, Unknown };
ReportFormat ReportFormatOfFile(const QString &fileName);

// The page a report is laid out on: A4 with 15 mm margins, landscape when
// the layout asks for it (<meta name="orientation" content="landscape">).
QPageLayout ReportPageLayout(const QTextDocument &document);

// Paints the report page by page onto a paged device (a PDF writer or a
// printer; give it ReportPageLayout first), with the title in the page
// header and "Seite n von m" in the footer. The document is paginated for
// the device's page (its page size changes).
void PaintReport(QTextDocument &document, QPagedPaintDevice &device);

// The report as plain text: paragraphs as lines, tables with their columns
// aligned by padding.
QString ReportPlainText(const QTextDocument &document);

// Outcome of writing a report file.
enum class ReportWriteResult { Written, UnknownFormat, Failed };

// Writes the report into a file whose extension names the form (.pdf,
// .html/.htm, .odt, .txt) through the careful save: a file that cannot be
// written is reported to the user ("Die Datei "%1" kann nicht geschrieben
// werden:" and the reason) and leaves the previous file as it was, with
// nothing half-written beside it. An unknown extension is reported as well.
[[nodiscard]] ReportWriteResult WriteReport(QTextDocument &document, const QString &fileName);

} // namespace korvane
