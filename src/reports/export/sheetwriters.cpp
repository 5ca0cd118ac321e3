/*
 * Writes the sheet as SYLK, DIF and binary worksheet records, and gives the column widths used
 * here and by other writers. A cell text that SheetNumberOf accepts goes out as a number with a
 * decimal point and the text's own number of decimals; any other text is turned into Windows-1252,
 * with line breaks flattened to spaces. Sizes a format cannot hold throw a runtime_error with a
 * translated message.
 */
#include "reports/export/sheetwriters.h"

#include "common/coretext.h"
#include "common/windows1252.h"

#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <stdexcept>

namespace korvane::sheetwriters {

namespace {

// Numbers go into the formats with a decimal point.
QByteArray plainNumber(const SheetNumber &number) {
    // The text's decimals are kept: -12.5 with 2 decimals becomes -12.50.
    return QByteArray::number(number.Value, 'f', number.Decimals);
}

void tooLarge() {
    throw std::runtime_error(
        CoreText::tr("Die Tabelle ist für dieses Dateiformat zu groß.").toStdString());
}

} // namespace

// Widths are the longest trimmed text per column, counted in UTF-16 code units, and at least 1.
std::vector<int> columnWidths(const TextTable &sheet) {
    std::vector<int> widths(std::size_t(sheet.columnCount()), 1);
    for (int r = 0; r < sheet.rowCount(); ++r)
        for (int c = 0; c < sheet.columnCount(); ++c)
            widths[std::size_t(c)] =
                std::max(widths[std::size_t(c)], int(sheet.text(r, c).trimmed().size()));
    return widths;
}

// SYLK gets an ID record, a bounds record with the row and column counts, a width record per
// column (capped at 60, plus 2) and a C record per non-empty cell, 1-based, then E.
void writeSylk(const TextTable &sheet, const ExportOptions &options, QIODevice &device) {
    device.write("ID;PKORVANE;N;E\r\n");
    device.write("B;Y" + QByteArray::number(sheet.rowCount()) + ";X" +
                 QByteArray::number(sheet.columnCount()) + "\r\n");
    const std::vector<int> widths = columnWidths(sheet);
    for (int c = 0; c < sheet.columnCount(); ++c)
        device.write("F;W" + QByteArray::number(c + 1) + ' ' + QByteArray::number(c + 1) + ' ' +
                     QByteArray::number(std::min(widths[std::size_t(c)], 60) + 2) + "\r\n");
    for (int r = 0; r < sheet.rowCount(); ++r) {
        QByteArray row;
        for (int c = 0; c < sheet.columnCount(); ++c) {
            const QString &text = sheet.text(r, c);
            if (text.isEmpty())
                continue;
            // K holds the value: a number goes out bare, text goes out quoted.
            row += "C;Y" + QByteArray::number(r + 1) + ";X" + QByteArray::number(c + 1) + ";K";
            if (const auto number = SheetNumberOf(text, options.Locale)) {
                row += plainNumber(*number);
            } else {
                QByteArray bytes = toWindows1252(text);
                // Semicolons separate SYLK fields, so a semicolon inside a text is doubled.
                bytes.replace(';', ";;");
                bytes.replace('\r', ' ');
                bytes.replace('\n', ' ');
                row += '"' + bytes + '"';
            }
            row += "\r\n";
        }
        device.write(row);
    }
    device.write("E\r\n");
}

// DIF starts with a header of TABLE, VECTORS (the column count), TUPLES (the row count) and DATA
// sections. Each row then starts with BOT, and EOD ends the data.
void writeDif(const TextTable &sheet, const ExportOptions &options, QIODevice &device) {
    device.write("TABLE\r\n0,1\r\n\"\"\r\n");
    device.write("VECTORS\r\n0," + QByteArray::number(sheet.columnCount()) + "\r\n\"\"\r\n");
    device.write("TUPLES\r\n0," + QByteArray::number(sheet.rowCount()) + "\r\n\"\"\r\n");
    device.write("DATA\r\n0,0\r\n\"\"\r\n");
    for (int r = 0; r < sheet.rowCount(); ++r) {
        QByteArray row = "-1,0\r\nBOT\r\n";
        for (int c = 0; c < sheet.columnCount(); ++c) {
            const QString &text = sheet.text(r, c);
            // Empty cells are not skipped here: they become empty strings, so every row has a
            // value for every column.
            if (const auto number = SheetNumberOf(text, options.Locale)) {
                row += "0," + plainNumber(*number) + "\r\nV\r\n";
            } else {
                QByteArray bytes = toWindows1252(text);
                bytes.replace('"', "\"\"");
                bytes.replace('\r', ' ');
                bytes.replace('\n', ' ');
                row += "1,0\r\n\"" + bytes + "\"\r\n";
            }
        }
        device.write(row);
    }
    device.write("-1,0\r\nEOD\r\n");
}

namespace {

void worksheetRecord(QIODevice &device, quint16 type, const QByteArray &body) {
    char header[4];
    qToLittleEndian<quint16>(type, header);
    qToLittleEndian<quint16>(quint16(body.size()), header + 2);
    device.write(header, 4);
    device.write(body);
}

QByteArray le16(int value) {
    char bytes[2];
    qToLittleEndian<qint16>(qint16(value), bytes);
    return QByteArray(bytes, 2);
}

} // namespace

void writeWorksheetRecords(const TextTable &sheet, const ExportOptions &options, QIODevice &device,
                           int version) {
    // Rows and columns are signed 16-bit numbers in these files.
    if (sheet.rowCount() > 32767 || sheet.columnCount() > 255)
        tooLarge();
    // The first record carries the version number passed in, so one writer serves both file types.
    worksheetRecord(device, 0x0000, le16(version));
    // The range record holds the first and last column and row, all 0-based; an empty sheet gives
    // 0 for all four.
    worksheetRecord(device, 0x0006,
                    le16(0) + le16(0) + le16(std::max(0, sheet.columnCount() - 1)) +
                        le16(std::max(0, sheet.rowCount() - 1)));
    const std::vector<int> widths = columnWidths(sheet);
    for (int c = 0; c < sheet.columnCount(); ++c)
        worksheetRecord(device, 0x0008,
                        le16(c) + QByteArray(1, char(std::min(widths[std::size_t(c)], 60) + 2)));
    for (int r = 0; r < sheet.rowCount(); ++r) {
        for (int c = 0; c < sheet.columnCount(); ++c) {
            const QString &text = sheet.text(r, c);
            if (text.isEmpty())
                continue;
            if (const auto number = SheetNumberOf(text, options.Locale)) {
                // Fixed format with the number's decimals.
                QByteArray body(1, char(0x80 | std::min(number->Decimals, 15)));
                body += le16(c) + le16(r);
                char value[8];
                qToLittleEndian<double>(number->Value, value);
                body += QByteArray(value, 8);
                worksheetRecord(device, 0x000E, body);
            } else {
                // A label: alignment prefix, at most 239 characters, NUL.
                QByteArray label = toWindows1252(text).left(239);
                label.replace('\r', ' ');
                label.replace('\n', ' ');
                QByteArray body(1, char(0xFF));
                body += le16(c) + le16(r) + '\'' + label + '\0';
                worksheetRecord(device, 0x000F, body);
            }
        }
    }
    // The file ends with a record of this type and an empty body.
    worksheetRecord(device, 0x0001, {});
}

} // namespace korvane::sheetwriters
