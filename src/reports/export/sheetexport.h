#pragma once

// Writes an export sheet (see BuildExportSheet) into a file of one of the
// export formats. Every file goes through the careful save: a failed export
// leaves the previous file (or none) and no half-written one.

#include "storage/carefulsave.h"
#include "tankwindow/tables.h"

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

namespace korvane {

enum class ExportFormat : int {
    Csv,
    Text,
    Html,
    Xlsx,
    Sylk,
    Dif,
    Wks,
    Wq1,
    Sql,
    Xml,
    Rtf,
    Sav,
    Pdf,
    Ldif,
};

struct ExportFormatInfo {
    ExportFormat Format;
    QString Extension; // without the dot: "csv"
    QString Caption;   // German name for the export dialog
};

// Every format in the order the export dialog lists them.
const std::vector<ExportFormatInfo> &ExportFormats();
const ExportFormatInfo &ExportFormatInfoOf(ExportFormat format);
// The format of an extension (letter case ignored, with or without the
// dot); nothing for an unknown one.
std::optional<ExportFormat> ExportFormatOfExtension(QString extension);

struct ExportOptions {
    // Decimal separator of the number texts in the sheet; numbers are
    // recognised by it for the formats that keep numbers as numbers.
    QLocale Locale;
    // Title of documents that have one (HTML, PDF, the SQL table, LDIF).
    QString Title = QStringLiteral("korvane_export");
};

// Writes the sheet. The outcome's error says why a file could not be
// written.
[[nodiscard]] WriteOutcome WriteSheet(const TextTable &sheet, ExportFormat format,
                                      const QString &fileName, const ExportOptions &options);

// The sheet as tab-separated text (rows end in "\n") and as an HTML table,
// as they go to the clipboard.
QString SheetAsTabText(const TextTable &sheet);
QString SheetAsHtml(const TextTable &sheet, const ExportOptions &options);

// Whether a cell text is a number as the tables write them (optional minus,
// digits, optionally the locale's decimal separator and digits); its value
// and its number of decimals.
struct SheetNumber {
    double Value = 0;
    int Decimals = 0;
};
std::optional<SheetNumber> SheetNumberOf(const QString &text, const QLocale &locale);

} // namespace korvane
