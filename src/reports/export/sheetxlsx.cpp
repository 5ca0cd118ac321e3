/*
 * Writes a text table as an XLSX workbook through libxlsxwriter into the file it is given. The
 * sheet is first checked against the format's row and column limits. Then a constant-memory
 * workbook with one worksheet is opened and fifteen cell formats are made: three styles, each with
 * a text format and four number formats. Column widths are set next, and cells are written row by
 * row, left to right. Cells whose text reads as a number become numeric cells, other text becomes
 * strings, and every checked library error becomes std::runtime_error.
 */
#include "reports/export/sheetwriters.h"

#include "common/coretext.h"

#include <QFile>
#include <stdexcept>
#include <xlsxwriter.h>

namespace korvane::sheetwriters {

namespace {

// Turns a libxlsxwriter error code into std::runtime_error whose message is the translated
// sentence followed by the library's own text for that code.
[[noreturn]] void failed(lxw_error error) {
    throw std::runtime_error(CoreText::tr("Die XLSX-Datei konnte nicht geschrieben werden: %1")
                                 .arg(QString::fromUtf8(lxw_strerror(error)))
                                 .toStdString());
}

// Lets LXW_NO_ERROR pass and throws through failed() for any other code.
void check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        failed(error);
}

} // namespace

void writeXlsxFile(const TextTable &sheet, const ExportOptions &options, const QString &fileName) {
    // 1048576 rows and 16384 columns are the largest sheet XLSX holds; a bigger table fails before
    // any file is created.
    if (sheet.rowCount() > 1048576 || sheet.columnCount() > 16384)
        throw std::runtime_error(
            CoreText::tr("Die Tabelle ist für dieses Dateiformat zu groß.").toStdString());
    const QByteArray name = QFile::encodeName(fileName);
    // Rows go to the file as they are written: the whole sheet is never
    // held twice.
    lxw_workbook_options workbookOptions{};
    // In libxlsxwriter's constant memory mode a row is flushed once a later row is started, so
    // cells must arrive in ascending row order; the loops below write row by row, left to right.
    workbookOptions.constant_memory = LXW_TRUE;
    lxw_workbook *workbook = workbook_new_opt(name.constData(), &workbookOptions);
    if (!workbook)
        failed(LXW_ERROR_CREATING_TMPFILE);
    lxw_worksheet *worksheet = workbook_add_worksheet(workbook, "Export");

    // Formats by style and by the number's decimals (0..3; more count as 3).
    lxw_format *text[3];
    // numbers[s][d] is style s with d decimals; for example style 2 with one decimal uses
    // numbers[2][1], whose format is "0.0".
    lxw_format *numbers[3][4];
    const char *numberFormats[4] = {"0", "0.0", "0.00", "0.000"};
    for (int s = 0; s < 3; ++s) {
        // Adds the style's look to a new format: bold for the Bold style, a solid ShadedCellRgb
        // fill for the Shaded style, nothing otherwise.
        auto styled = [&](lxw_format *format) {
            if (s == int(CellStyle::Bold))
                format_set_bold(format);
            if (s == int(CellStyle::Shaded)) {
                format_set_pattern(format, LXW_PATTERN_SOLID);
                format_set_bg_color(format, ShadedCellRgb);
            }
            return format;
        };
        text[s] = styled(workbook_add_format(workbook));
        for (int d = 0; d < 4; ++d) {
            numbers[s][d] = styled(workbook_add_format(workbook));
            format_set_num_format(numbers[s][d], numberFormats[d]);
        }
    }

    const std::vector<int> widths = columnWidths(sheet);
    // Widths are capped at 60 characters and get 2 characters of room: a widest text of 80 gives
    // 62, one of 5 gives 7.
    for (int c = 0; c < sheet.columnCount(); ++c)
        check(worksheet_set_column(worksheet, lxw_col_t(c), lxw_col_t(c),
                                   std::min(widths[std::size_t(c)], 60) + 2, nullptr));

    for (int r = 0; r < sheet.rowCount(); ++r) {
        for (int c = 0; c < sheet.columnCount(); ++c) {
            const TextTable::Cell &cell = sheet.cell(r, c);
            const int style = int(cell.Style);
            const auto row = lxw_row_t(r);
            const auto column = lxw_col_t(c);
            // An empty cell is written as a blank only when it has a style, so a shaded or bold
            // cell keeps its format; plain empty cells are left out of the file.
            if (cell.Text.isEmpty()) {
                if (cell.Style != CellStyle::Plain)
                    check(worksheet_write_blank(worksheet, row, column, text[style]));
                continue;
            }
            // A number with more than three decimals is shown with three: Decimals 5 picks
            // numbers[style][3].
            if (const auto number = SheetNumberOf(cell.Text, options.Locale)) {
                check(worksheet_write_number(worksheet, row, column, number->Value,
                                             numbers[style][std::min(number->Decimals, 3)]));
            } else {
                const QByteArray utf8 = cell.Text.toUtf8();
                check(worksheet_write_string(worksheet, row, column, utf8.constData(),
                                             style == 0 ? nullptr : text[style]));
            }
        }
    }
    // workbook_close writes the workbook out to the file; its error is checked like every cell
    // write.
    check(workbook_close(workbook));
}

} // namespace korvane::sheetwriters
