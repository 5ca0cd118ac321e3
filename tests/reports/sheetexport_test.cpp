// Export files read back by readers that share no code with the writers: a
// zip reader and an XML parser for XLSX, a CSV parser, libreadstat's own SAV
// parser, and record walks for the binary spreadsheet formats.
#include "reports/export/sheetexport.h"
#include "support/failingdevice.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>
#include <gtest/gtest.h>
#include <map>
#include <readstat.h>
#include <zip.h>

namespace korvane::test {
namespace {

using Grid = std::vector<QStringList>;

// A small sheet with what trips writers up: umlauts, the CSV separator,
// quotes, a line break, numbers with decimals, empty cells, styles.
TextTable sampleSheet() {
    // Row 0 holds the separator and quotes, and its first cell ends in a blank. Row 3 will be bold
    // and row 4 shaded (see below). Row 5 has a line break and an empty cell.
    const Grid texts = {
        {"Aquarium Name: ", "Müller; \"Süd\"", ""},
        {"Exportiert am:", "15.12.2026", ""},
        {"", "", ""},
        {"Messwerte", "pH-Wert []", "Temperatur [°C]"},
        {"14.12.2026", "7,250", "-3"},
        {"Zeile\nzwei", "", "12,5"},
    };
    // The table is made with three columns, then sized to the six rows of texts.
    TextTable sheet(3);
    sheet.resize(int(texts.size()), 3);
    for (int r = 0; r < int(texts.size()); ++r)
        for (int c = 0; c < 3; ++c)
            sheet.setCell(r, c, texts[std::size_t(r)].at(c),
                          r == 3   ? CellStyle::Bold
                          : r == 4 ? CellStyle::Shaded
                                   : CellStyle::Plain);
    return sheet;
}

// Reads the sheet back through text(), giving the expected grid that each reader's result is
// compared with.
Grid gridOf(const TextTable &sheet) {
    Grid grid;
    for (int r = 0; r < sheet.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < sheet.columnCount(); ++c)
            row << sheet.text(r, c);
        grid.push_back(row);
    }
    return grid;
}

// RFC 4180 fields: quoted fields may hold separators, doubled quotes and
// line breaks.
Grid parseCsv(const QString &text, QChar separator) {
    // Starts with one open row. A field ends at the separator or at CR LF outside quotes, while a
    // lone LF stays in the field. Example: the input a;"x""y" followed by CR LF gives the row {a,
    // x"y} plus a new empty row.
    Grid rows(1);
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (quoted) {
            if (ch == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                field += ch, ++i;
            else if (ch == QLatin1Char('"'))
                quoted = false;
            else
                field += ch;
        } else if (ch == QLatin1Char('"')) {
            quoted = true;
        } else if (ch == separator) {
            rows.back() << field;
            field.clear();
        } else if (ch == QLatin1Char('\r') && i + 1 < text.size() &&
                   text.at(i + 1) == QLatin1Char('\n')) {
            rows.back() << field;
            field.clear();
            rows.emplace_back();
            ++i;
        } else {
            field += ch;
        }
    }
    // The empty row opened by a final CR LF is dropped.
    if (rows.back().isEmpty() && field.isEmpty())
        rows.pop_back();
    return rows;
}

// Returns empty bytes when the archive does not open or the entry is missing; otherwise it reads
// 4096-byte chunks until zip_fread returns zero or less.
QByteArray zipEntry(const QString &file, const char *name) {
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    QByteArray bytes;
    if (zip_file_t *entry = zip_fopen(archive, name, 0)) {
        char buffer[4096];
        zip_int64_t n = 0;
        while ((n = zip_fread(entry, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, qsizetype(n));
        zip_fclose(entry);
    }
    zip_close(archive);
    return bytes;
}

// Text is the stored value, Number is true for numeric cells, and Style is the cell's s attribute,
// an index into cellXfs.
struct XlsxCell {
    QString Text;
    bool Number = false;
    int Style = 0;
};

// Cells of the first worksheet by (row, column), both from 0.
std::map<std::pair<int, int>, XlsxCell> readXlsx(const QString &file) {
    QStringList shared;
    // Shared strings are indexed by order of appearance, so each t element read in turn takes the
    // next index.
    QXmlStreamReader strings(zipEntry(file, "xl/sharedStrings.xml"));
    while (!strings.atEnd())
        if (strings.readNext() == QXmlStreamReader::StartElement &&
            strings.name() == QLatin1String("t"))
            shared << strings.readElementText();

    std::map<std::pair<int, int>, XlsxCell> cells;
    QXmlStreamReader xml(zipEntry(file, "xl/worksheets/sheet1.xml"));
    std::pair<int, int> at;
    QString type;
    int style = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("c")) {
            const QString ref = xml.attributes().value(QLatin1String("r")).toString();
            int column = 0;
            int i = 0;
            while (i < ref.size() && ref.at(i).isLetter())
                column = column * 26 + (ref.at(i++).unicode() - 'A' + 1);
            at = {ref.mid(i).toInt() - 1, column - 1};
            type = xml.attributes().value(QLatin1String("t")).toString();
            style = xml.attributes().value(QLatin1String("s")).toInt();
            // The style is recorded even for a cell with no value, so a styled empty cell shows up
            // in the map with empty text.
            cells[at].Style = style;
        } else if (xml.name() == QLatin1String("v")) {
            const QString value = xml.readElementText();
            // For t="s" the value is an index into the shared strings; a missing type or "n" marks
            // a number.
            if (type == QLatin1String("s"))
                cells[at] = {shared.value(value.toInt()), false, style};
            else
                cells[at] = {value, type.isEmpty() || type == QLatin1String("n"), style};
        } else if (xml.name() == QLatin1String("t") && type == QLatin1String("inlineStr")) {
            cells[at] = {xml.readElementText(), false, style};
        }
    }
    return cells;
}

struct SavContent {
    QStringList Names;
    Grid Rows;
};

SavContent readSav(const QString &file) {
    SavContent content;
    // The variable handler appends names in file order. The value handler grows Rows and each
    // row's cells until the variable's index fits. content travels to both as the callback
    // context.
    readstat_parser_t *parser = readstat_parser_init();
    readstat_set_variable_handler(
        parser, [](int, readstat_variable_t *variable, const char *, void *context) {
            static_cast<SavContent *>(context)->Names
                << QString::fromUtf8(readstat_variable_get_name(variable));
            return int(READSTAT_HANDLER_OK);
        });
    readstat_set_value_handler(
        parser, [](int row, readstat_variable_t *variable, readstat_value_t value, void *context) {
            auto *c = static_cast<SavContent *>(context);
            if (int(c->Rows.size()) <= row)
                c->Rows.resize(std::size_t(row) + 1);
            // A value with no string, such as a numeric one, becomes an empty text.
            const char *text = readstat_string_value(value);
            QStringList &cells = c->Rows[std::size_t(row)];
            while (cells.size() <= readstat_variable_get_index(variable))
                cells << QString();
            cells[readstat_variable_get_index(variable)] = QString::fromUtf8(text ? text : "");
            return int(READSTAT_HANDLER_OK);
        });
    const readstat_error_t error =
        readstat_parse_sav(parser, QFile::encodeName(file).constData(), &content);
    readstat_parser_free(parser);
    // The parse error is reported without stopping the test, and whatever was collected is still
    // returned.
    EXPECT_EQ(error, READSTAT_OK) << readstat_error_message(error);
    return content;
}

class SheetExportTest : public ::testing::Test {
protected:
    SheetExportTest() {
        // German number formats are used unless a test changes the locale; the title becomes the
        // SQL table name.
        options.Locale = QLocale(QLocale::German, QLocale::Germany);
        options.Title = QStringLiteral("Wohnzimmer_export");
    }

    // Every format writes to out.<extension> in the temporary folder, so repeated writes of one
    // format replace the earlier file. The path is returned even when writing failed.
    QString write(ExportFormat format) {
        const QString file =
            dir.filePath(QStringLiteral("out.") + ExportFormatInfoOf(format).Extension);
        const WriteOutcome outcome = WriteSheet(sheet, format, file, options);
        EXPECT_TRUE(outcome.written()) << outcome.error.toStdString();
        return file;
    }

    QTemporaryDir dir;
    TextTable sheet = sampleSheet();
    ExportOptions options;
};

TEST_F(SheetExportTest, CsvAndTextGiveEveryCellBack) {
    const QByteArray csv = fileBytes(write(ExportFormat::Csv));
    // The CSV starts with a UTF-8 byte order mark, which is cut off before parsing. German output
    // separates fields with ';'.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(parseCsv(QString::fromUtf8(csv.mid(3)), QLatin1Char(';')), gridOf(sheet));

    // English numbers keep the comma as the separator.
    options.Locale = QLocale(QLocale::English, QLocale::UnitedStates);
    const QByteArray english = fileBytes(write(ExportFormat::Csv));
    EXPECT_EQ(parseCsv(QString::fromUtf8(english.mid(3)), QLatin1Char(',')), gridOf(sheet));

    const QStringList lines =
        QString::fromUtf8(fileBytes(write(ExportFormat::Text))).split(QLatin1Char('\n'));
    // The text export separates cells with tabs and ends every row with LF, so splitting gives one
    // more element than rows. The line break inside a cell becomes a space.
    ASSERT_EQ(lines.size(), sheet.rowCount() + 1);
    EXPECT_EQ(lines.at(4), QStringLiteral("14.12.2026\t7,250\t-3"));
    EXPECT_EQ(lines.at(5), QStringLiteral("Zeile zwei\t\t12,5"));
}

TEST_F(SheetExportTest, XlsxHoldsNumbersAsNumbersAndTextsWithTheirStyles) {
    // For each non-empty cell, the numeric flag must match what SheetNumberOf makes of the text.
    // "7,250" is stored as the number 7.25, while the date stays text.
    const auto cells = readXlsx(write(ExportFormat::Xlsx));
    ASSERT_FALSE(cells.empty());
    for (int r = 0; r < sheet.rowCount(); ++r)
        for (int c = 0; c < sheet.columnCount(); ++c) {
            const QString &text = sheet.text(r, c);
            const auto found = cells.find({r, c});
            if (text.isEmpty()) {
                // An empty sheet cell may be missing from the file or present with empty text.
                EXPECT_TRUE(found == cells.end() || found->second.Text.isEmpty()) << r << c;
                continue;
            }
            ASSERT_NE(found, cells.end()) << r << ' ' << c;
            const auto number = SheetNumberOf(text, options.Locale);
            EXPECT_EQ(found->second.Number, number.has_value()) << r << ' ' << c;
            if (number)
                EXPECT_DOUBLE_EQ(found->second.Text.toDouble(), number->Value);
            else
                EXPECT_EQ(found->second.Text, text);
        }
    EXPECT_EQ(cells.at({4, 1}).Text.toDouble(), 7.25);

    // The bold header's style has a bold font; the shaded row a grey fill.
    QXmlStreamReader styles(zipEntry(dir.filePath(QStringLiteral("out.xlsx")), "xl/styles.xml"));
    // Walks styles.xml. section records the enclosing list, so xf elements under cellStyleXfs are
    // not counted among the cell formats. A b element marks the most recent font bold. A cell's
    // style indexes cellXfs, whose fontId and fillId index the font and fill lists.
    std::vector<bool> boldFonts;
    std::vector<QString> fills;
    std::vector<std::pair<int, int>> xfs; // font, fill
    QString section;
    while (!styles.atEnd()) {
        if (styles.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = styles.name();
        if (name == QLatin1String("fonts") || name == QLatin1String("fills") ||
            name == QLatin1String("cellXfs") || name == QLatin1String("cellStyleXfs"))
            section = name.toString();
        else if (name == QLatin1String("font") && section == QLatin1String("fonts"))
            boldFonts.push_back(false);
        else if (name == QLatin1String("b") && section == QLatin1String("fonts"))
            boldFonts.back() = true;
        else if (name == QLatin1String("fill"))
            fills.emplace_back();
        else if (name == QLatin1String("fgColor") && section == QLatin1String("fills"))
            fills.back() = styles.attributes().value(QLatin1String("rgb")).toString();
        else if (name == QLatin1String("xf") && section == QLatin1String("cellXfs"))
            xfs.emplace_back(styles.attributes().value(QLatin1String("fontId")).toInt(),
                             styles.attributes().value(QLatin1String("fillId")).toInt());
    }
    const auto styleOf = [&](int r, int c) { return xfs.at(std::size_t(cells.at({r, c}).Style)); };
    EXPECT_TRUE(boldFonts.at(std::size_t(styleOf(3, 0).first)));
    EXPECT_FALSE(boldFonts.at(std::size_t(styleOf(4, 0).first)));
    // The shaded row 4 gets the fill FFF0F0F0; the bold header row 3 must not.
    EXPECT_EQ(fills.at(std::size_t(styleOf(4, 1).second)), QStringLiteral("FFF0F0F0"));
    EXPECT_NE(fills.at(std::size_t(styleOf(3, 0).second)), QStringLiteral("FFF0F0F0"));
}

TEST_F(SheetExportTest, SpssFileReadsBackWithOneCasePerRow) {
    const SavContent content = readSav(write(ExportFormat::Sav));
    // Variables are named Spalte1 to Spalte3, one per column.
    EXPECT_EQ(content.Names, (QStringList{"Spalte1", "Spalte2", "Spalte3"}));
    // SPSS pads strings with blanks: trailing blanks do not come back.
    Grid expected = gridOf(sheet);
    // Only "Aquarium Name: " is affected here, since it is the one text ending in a blank.
    for (QStringList &row : expected)
        for (QString &text : row)
            while (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
    ASSERT_EQ(content.Rows.size(), expected.size());
    for (std::size_t r = 0; r < expected.size(); ++r)
        EXPECT_EQ(content.Rows[r].join(QLatin1Char('|')).toStdString(),
                  expected[r].join(QLatin1Char('|')).toStdString());
}

TEST_F(SheetExportTest, TextualFormatsCarryEveryCell) {
    // XML: one Row per sheet row, cells by column.
    QXmlStreamReader xml(fileBytes(write(ExportFormat::Xml)));
    Grid rows;
    int column = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("Row")) {
            // Each Row starts as three empty texts, so a column with no Cell element reads back
            // empty. The Column attribute counts from 1.
            rows.push_back(QStringList(3));
        } else if (xml.name() == QLatin1String("Cell")) {
            column = xml.attributes().value(QLatin1String("Column")).toInt();
            rows.back()[column - 1] = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError());
    EXPECT_EQ(rows, gridOf(sheet));

    // SQL: quotes doubled, empty cells NULL.
    const QString sql = QString::fromUtf8(fileBytes(write(ExportFormat::Sql)));
    // The first column, "Zeile", is the row number counted from 1: the empty row 2 becomes row 3
    // with three NULLs, and row 4 becomes row 5.
    EXPECT_TRUE(sql.startsWith(QStringLiteral("CREATE TABLE \"Wohnzimmer_export\" (\"Zeile\" "
                                              "INTEGER, \"Spalte1\" VARCHAR(")));
    EXPECT_TRUE(sql.contains(QStringLiteral("INSERT INTO \"Wohnzimmer_export\" VALUES (3, NULL, "
                                            "NULL, NULL);\n")));
    EXPECT_TRUE(sql.contains(QStringLiteral("VALUES (5, '14.12.2026', '7,250', '-3');")));

    // LDIF: one entry per row, values that are not plain ASCII in base 64.
    const QString ldif = QString::fromUtf8(fileBytes(write(ExportFormat::Ldif)));
    // Every entry, including the first, is preceded by a newline before its dn line. Attribute
    // names are lower case.
    EXPECT_EQ(ldif.count(QStringLiteral("\ndn: cn=Zeile")), sheet.rowCount());
    // "Aquarium Name: " is plain ASCII but ends in a blank, and it still appears in base 64.
    EXPECT_TRUE(ldif.contains(QStringLiteral("spalte1:: ") +
                              QString::fromLatin1(QByteArray("Aquarium Name: ").toBase64())));
    EXPECT_TRUE(ldif.contains(QStringLiteral("spalte2:: ") +
                              QString::fromLatin1(sheet.text(0, 1).toUtf8().toBase64())));
    EXPECT_TRUE(ldif.contains(QStringLiteral("spalte2: 7,250\n")));

    // HTML and RTF: one table row per sheet row, text escaped, header bold.
    const QString html = QString::fromUtf8(fileBytes(write(ExportFormat::Html)));
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), sheet.rowCount());
    // The umlaut may appear as a numeric entity or as itself, but the quotes must appear as
    // &quot;.
    EXPECT_TRUE(html.contains(QStringLiteral("M&#252;ller; &quot;S&#252;d&quot;")) ||
                html.contains(QStringLiteral("Müller; &quot;Süd&quot;")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td style=\"font-weight:bold\">Messwerte</td>")));
    const QByteArray rtf = fileBytes(write(ExportFormat::Rtf));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_EQ(rtf.count("\\row\n"), sheet.rowCount());
    EXPECT_TRUE(rtf.contains("M\\u252?ller; \"S\\u252?d\""));
    EXPECT_TRUE(rtf.contains("{\\b Messwerte}"));
}

TEST_F(SheetExportTest, SylkAndDifHoldNumbersAndTexts) {
    const QByteArray sylk = fileBytes(write(ExportFormat::Sylk));
    // SYLK starts with an ID record and ends with E. Rows (Y) and columns (X) count from 1.
    // Numbers use a dot and keep their decimals, so "7,250" is K7.250. The empty row 3 gets no
    // records.
    EXPECT_TRUE(sylk.startsWith("ID;P"));
    EXPECT_TRUE(sylk.endsWith("E\r\n"));
    EXPECT_TRUE(sylk.contains("C;Y5;X2;K7.250\r\n"));
    EXPECT_TRUE(sylk.contains("C;Y6;X3;K12.5\r\n"));
    // Semicolons doubled, text in Windows-1252.
    EXPECT_TRUE(sylk.contains("C;Y1;X2;K\"M\xFC"
                              "ller;; \"S\xFC"
                              "d\"\"\r\n"));
    EXPECT_FALSE(sylk.contains("C;Y3;"));

    const QByteArray dif = fileBytes(write(ExportFormat::Dif));
    // The header gives 3 columns under VECTORS and 6 rows under TUPLES. Each row opens with -1,0
    // BOT. Text cells are written as 1,0 plus the quoted text, and numbers as 0,value followed by
    // V.
    EXPECT_TRUE(
        dif.startsWith("TABLE\r\n0,1\r\n\"\"\r\nVECTORS\r\n0,3\r\n\"\"\r\nTUPLES\r\n0,6\r\n"));
    EXPECT_EQ(dif.count("-1,0\r\nBOT\r\n"), sheet.rowCount());
    EXPECT_TRUE(dif.contains("1,0\r\n\"14.12.2026\"\r\n0,7.250\r\nV\r\n0,-3\r\nV\r\n"));
    EXPECT_TRUE(dif.endsWith("-1,0\r\nEOD\r\n"));
}

TEST_F(SheetExportTest, WksAndWq1RecordsCarryCellsAtTheirPlaces) {
    const struct {
        ExportFormat format;
        quint16 version;
    } cases[] = {{ExportFormat::Wks, 0x0404}, {ExportFormat::Wq1, 0x5120}};
    for (const auto &test : cases) {
        const QByteArray bytes = fileBytes(write(test.format));
        std::map<std::pair<int, int>, QString> labels;
        std::map<std::pair<int, int>, double> numbers;
        std::vector<quint16> types;
        qsizetype at = 0;
        // Each record is a little-endian 16-bit type and body length followed by the body. The
        // walk stops when fewer than four bytes remain, and the later check that at equals the
        // size rules out trailing bytes.
        while (at + 4 <= bytes.size()) {
            const auto type = qFromLittleEndian<quint16>(bytes.constData() + at);
            const auto length = qFromLittleEndian<quint16>(bytes.constData() + at + 2);
            ASSERT_LE(at + 4 + length, bytes.size());
            const char *body = bytes.constData() + at + 4;
            types.push_back(type);
            if (type == 0x0000) {
                EXPECT_EQ(qFromLittleEndian<quint16>(body), test.version);
            }
            // In cell records the body's first byte is skipped; the column is at offset 1 and the
            // row at offset 3. Both are worked out for every record but used only for types 0x000E
            // and 0x000F.
            const std::pair<int, int> cell = {qFromLittleEndian<qint16>(body + 3),
                                              qFromLittleEndian<qint16>(body + 1)};
            if (type == 0x000E)
                numbers[cell] = qFromLittleEndian<double>(body + 5);
            if (type == 0x000F) {
                ASSERT_EQ(body[5], '\'');
                ASSERT_EQ(body[length - 1], '\0');
                // A label body is 5 cell bytes, an apostrophe prefix, the text and a NUL, so the
                // text is length-7 bytes long, read as Latin-1.
                labels[cell] = QString::fromLatin1(body + 6, length - 7);
            }
            at += 4 + length;
        }
        EXPECT_EQ(at, bytes.size());
        ASSERT_FALSE(types.empty());
        EXPECT_EQ(types.front(), 0x0000);
        // The first record is type 0 with the version and the last is type 1.
        EXPECT_EQ(types.back(), 0x0001);
        EXPECT_EQ(numbers.at({4, 1}), 7.25);
        EXPECT_EQ(numbers.at({4, 2}), -3);
        EXPECT_EQ(numbers.at({5, 2}), 12.5);
        EXPECT_EQ(labels.at({0, 1}), QStringLiteral("Müller; \"Süd\""));
        EXPECT_EQ(labels.at({3, 2}), QStringLiteral("Temperatur [°C]"));
        // The empty row 2 has no label records.
        EXPECT_EQ(labels.count({2, 0}), 0u);
    }
}

TEST_F(SheetExportTest, PdfHasAPageForEveryStretchOfRows) {
    const QByteArray small = fileBytes(write(ExportFormat::Pdf));
    EXPECT_TRUE(small.startsWith("%PDF-"));
    // The six-row sample fits one page.
    EXPECT_TRUE(small.contains("/Count 1"));
    TextTable tall(2);
    tall.resize(400, 2);
    for (int r = 0; r < 400; ++r)
        tall.setCell(r, 0, QString::number(r));
    sheet = tall;
    const QByteArray large = fileBytes(write(ExportFormat::Pdf));
    // Both endings are checked so that a count such as /Count 10 does not match.
    EXPECT_FALSE(large.contains("/Count 1\n") || large.contains("/Count 1 "));
    EXPECT_TRUE(large.contains("/Type /Page"));
}

TEST_F(SheetExportTest, AFailedWriteKeepsThePreviousFileAndLeavesNothingBehind) {
    FakeUserDialogs dialogs;
    // Each format overwrites a file that already holds "old bytes", while FailingWrites makes the
    // write fail. The error must carry the full-disk text, and exactly one failing write must be
    // counted.
    for (const ExportFormatInfo &format : ExportFormats()) {
        SCOPED_TRACE(format.Extension.toStdString());
        const QString file = dir.filePath(QStringLiteral("keep.") + format.Extension);
        writeFileBytes(file, "old bytes");
        {
            FailingWrites failing(file, 10);
            const WriteOutcome outcome = WriteSheet(sheet, format.Format, file, options);
            EXPECT_FALSE(outcome.written());
            EXPECT_TRUE(outcome.error.contains(FailingDevice::fullDiskText()))
                << outcome.error.toStdString();
            EXPECT_EQ(failing.count(), 1);
        }
        // After a failed write, the old content must be intact. The folder must list only the kept
        // file, with hidden files included in the listing.
        EXPECT_EQ(fileBytes(file), QByteArray("old bytes"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("keep.") + format.Extension});
        // Removed so that the next format's folder check sees only its own file.
        QFile::remove(file);
    }
    // A folder that does not exist: nothing written, the reason given.
    for (const ExportFormat format : {ExportFormat::Xlsx, ExportFormat::Csv}) {
        const WriteOutcome outcome =
            WriteSheet(sheet, format, dir.filePath(QStringLiteral("missing/out.x")), options);
        EXPECT_FALSE(outcome.written());
        EXPECT_FALSE(outcome.error.isEmpty());
    }
}

TEST(SheetExportFormats, ExtensionsNameTheirFormats) {
    const QStringList extensions = {"csv", "txt", "html", "xlsx", "slk", "dif", "wks",
                                    "wq1", "sql", "xml",  "rtf",  "sav", "pdf", "ldif"};
    QStringList listed;
    for (const ExportFormatInfo &f : ExportFormats()) {
        listed << f.Extension;
        // Lookup ignores case and accepts a leading dot. The listed order must equal the
        // extensions above, and an unknown extension such as "doc" gives no format.
        EXPECT_EQ(ExportFormatOfExtension(f.Extension.toUpper()), f.Format);
        EXPECT_EQ(ExportFormatOfExtension(QLatin1Char('.') + f.Extension), f.Format);
    }
    EXPECT_EQ(listed, extensions);
    EXPECT_FALSE(ExportFormatOfExtension(QStringLiteral("doc")));
}

TEST(SheetExportNumbers, OnlyNumberTextsOfTheLocaleAreNumbers) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        const char *text;
        bool number;
        double value;
        int decimals;
    } cases[] = {{"7,250", true, 7.25, 3},    {"-3", true, -3, 0},      {"0,50", true, 0.5, 2},
                 {"15.12.2026", false, 0, 0}, {"7.25", false, 0, 0},    {"1,", false, 0, 0},
                 {",5", false, 0, 0},         {"10 Tage", false, 0, 0}, {"", false, 0, 0},
                 {"-", false, 0, 0}};
    for (const auto &c : cases) {
        const auto number = SheetNumberOf(QString::fromUtf8(c.text), german);
        ASSERT_EQ(number.has_value(), c.number) << c.text;
        if (number) {
            EXPECT_EQ(number->Value, c.value) << c.text;
            EXPECT_EQ(number->Decimals, c.decimals) << c.text;
        }
    }
}

} // namespace
} // namespace korvane::test
