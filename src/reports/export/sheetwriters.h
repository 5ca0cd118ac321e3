#pragma once

// The writers of the single export formats, each streaming one sheet into
// the device the careful save hands it. A writer throws std::runtime_error
// when a library it uses fails.

#include "reports/export/sheetexport.h"

class QIODevice;

namespace korvane::sheetwriters {

void writeSylk(const TextTable &sheet, const ExportOptions &options, QIODevice &device);
void writeDif(const TextTable &sheet, const ExportOptions &options, QIODevice &device);
// Worksheet records of the WKS family: version 0x0404 for WKS, 0x5120 for
// Quattro WQ1.
void writeWorksheetRecords(const TextTable &sheet, const ExportOptions &options, QIODevice &device,
                           int version);
void writeSav(const TextTable &sheet, const ExportOptions &options, QIODevice &device);
void writePdf(const TextTable &sheet, const ExportOptions &options, QIODevice &device);
// XLSX is written by its library into a file of its own: fileName is the
// temporary file in the target's folder.
void writeXlsxFile(const TextTable &sheet, const ExportOptions &options, const QString &fileName);

// Widest text of each column in characters (at least 1).
std::vector<int> columnWidths(const TextTable &sheet);

} // namespace korvane::sheetwriters
