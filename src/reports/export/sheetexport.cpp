/*
 * Writes a TextTable in one of the export formats through WriteFileCarefully. WriteSheet picks the
 * writer for a format and, for every format but XLSX, hands it the device of the careful save.
 * XLSX is first written by a library into a temporary file, whose bytes are then copied in. CSV,
 * tab text, HTML, SQL, XML, RTF and LDIF are built here from the cells' texts and styles; SYLK,
 * DIF, the worksheet records, SAV and PDF come from the sheetwriters functions. ExportFormats is
 * the one table tying each format to its extension and caption, and both lookups search it.
 */
#include "reports/export/sheetexport.h"

#include "reports/export/sheetwriters.h"

#include "common/coretext.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryFile>
#include <QXmlStreamWriter>
#include <algorithm>
#include <stdexcept>

namespace korvane {

namespace {

// Texts always go out as UTF-8; the write's result is not checked here.
void put(QIODevice &device, const QString &text) {
    device.write(text.toUtf8());
}

// A field is quoted only when it holds the separator, a quote or a line break, and inner quotes
// are doubled: a"b becomes "a""b", while plain text such as 12 stays bare.
QString csvField(const QString &text, QChar separator) {
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void writeCsv(const TextTable &sheet, const ExportOptions &options, QIODevice &device) {
    // A decimal comma leaves the comma to the numbers.
    const QChar separator =
        options.Locale.decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
    // The UTF-8 byte order mark lets spreadsheet programs read the file as UTF-8 rather than a
    // local code page.
    device.write("\xEF\xBB\xBF");
    for (int r = 0; r < sheet.rowCount(); ++r) {
        QString line;
        for (int c = 0; c < sheet.columnCount(); ++c) {
            if (c > 0)
                line += separator;
            line += csvField(sheet.text(r, c), separator);
        }
        // Every row, the last one included, ends in CRLF; a line break inside a quoted field stays
        // as it was.
        line += QStringLiteral("\r\n");
        put(device, line);
    }
}

// Tabs and line breaks become spaces so that one cell stays one field on one line. CRLF is
// replaced before the single characters so it turns into one space, not two.
QString flatText(QString text) {
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// Only bold and shaded cells get an inline style; a plain cell gets no attribute at all.
QString htmlCellStyle(CellStyle style) {
    switch (style) {
    case CellStyle::Bold:
        return QStringLiteral(" style=\"font-weight:bold\"");
    case CellStyle::Shaded:
        return QStringLiteral(" style=\"background-color:#F0F0F0\"");
    case CellStyle::Plain:
        break;
    }
    return {};
}

// Every cell is written, empty ones as empty td elements, so each row has the full column count.
// Texts are HTML-escaped, so markup in a cell shows as text.
QString htmlTable(const TextTable &sheet) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n");
    for (int r = 0; r < sheet.rowCount(); ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < sheet.columnCount(); ++c) {
            const TextTable::Cell &cell = sheet.cell(r, c);
            html += QStringLiteral("<td") + htmlCellStyle(cell.Style) + QLatin1Char('>') +
                    cell.Text.toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    return html;
}

// Keeps ASCII letters and digits and turns every other character into an underscore. A name that
// would be empty or start with a digit gets a leading t: "Tank 3" gives Tank_3, "2024" gives
// t2024, an empty title gives t.
QString sqlIdentifier(const QString &title) {
    QString name;
    for (const QChar ch : title)
        name += ch.isLetterOrNumber() && ch.unicode() < 128 ? ch : QLatin1Char('_');
    if (name.isEmpty() || name.front().isDigit())
        name.prepend(QLatin1Char('t'));
    return name;
}

// The table has an INTEGER column Zeile holding the 1-based row number, then one VARCHAR column
// per sheet column named Spalte1, Spalte2 and so on.
void writeSql(const TextTable &sheet, const ExportOptions &options, QIODevice &device) {
    const QString table = QLatin1Char('"') + sqlIdentifier(options.Title) + QLatin1Char('"');
    // The widths are trimmed text lengths and at least 1, so VARCHAR(0) never appears even for an
    // all-empty column.
    const std::vector<int> widths = sheetwriters::columnWidths(sheet);
    QString create =
        QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (\"Zeile\" INTEGER");
    for (int c = 0; c < sheet.columnCount(); ++c)
        create +=
            QStringLiteral(", \"Spalte%1\" VARCHAR(%2)").arg(c + 1).arg(widths[std::size_t(c)]);
    put(device, create + QStringLiteral(");\n"));
    for (int r = 0; r < sheet.rowCount(); ++r) {
        QString line = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES (") +
                       QString::number(r + 1);
        for (int c = 0; c < sheet.columnCount(); ++c) {
            const QString &text = sheet.text(r, c);
            // An empty cell becomes NULL rather than an empty string.
            if (text.isEmpty()) {
                line += QStringLiteral(", NULL");
            } else {
                QString quoted = text;
                // Single quotes are doubled so that O'Neil is written as 'O''Neil'.
                quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
                line += QStringLiteral(", '") + quoted + QLatin1Char('\'');
            }
        }
        put(device, line + QStringLiteral(");\n"));
    }
}

// QXmlStreamWriter escapes the title and cell texts itself. Rows are numbered from 1 and every row
// gets an element, even one whose cells are all empty.
void writeXml(const TextTable &sheet, const ExportOptions &options, QIODevice &device) {
    QXmlStreamWriter xml(&device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Export"));
    xml.writeAttribute(QStringLiteral("Name"), options.Title);
    for (int r = 0; r < sheet.rowCount(); ++r) {
        xml.writeStartElement(QStringLiteral("Row"));
        xml.writeAttribute(QStringLiteral("Number"), QString::number(r + 1));
        for (int c = 0; c < sheet.columnCount(); ++c) {
            const TextTable::Cell &cell = sheet.cell(r, c);
            // Empty cells are left out, so a cell's place comes from its Column attribute, not its
            // position among its siblings.
            if (cell.Text.isEmpty())
                continue;
            xml.writeStartElement(QStringLiteral("Cell"));
            xml.writeAttribute(QStringLiteral("Column"), QString::number(c + 1));
            // Only bold survives into XML; shaded cells carry no mark.
            if (cell.Style == CellStyle::Bold)
                xml.writeAttribute(QStringLiteral("Bold"), QStringLiteral("1"));
            xml.writeCharacters(cell.Text);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
}

// An LDIF value goes out as it is when it is a "safe string", else in
// base 64 after a double colon.
QString ldifLine(const QString &attribute, const QString &value) {
    // The test runs on the UTF-8 bytes, so any character outside printable ASCII forces base 64:
    // "Müller" goes out with a double colon, "Tank 3" as it is.
    const QByteArray bytes = value.toUtf8();
    bool safe = true;
    for (int i = 0; i < bytes.size() && safe; ++i) {
        const auto ch = static_cast<unsigned char>(bytes[i]);
        safe = ch >= 0x20 && ch < 0x7F;
        // Only the first byte may not be a space, a colon or a less-than sign; later ones may.
        if (i == 0)
            safe = safe && ch != ' ' && ch != ':' && ch != '<';
    }
    // An empty value counts as safe and is written as "attr: " followed by the line break.
    if (safe && !bytes.isEmpty() && bytes.endsWith(' '))
        safe = false;
    if (safe)
        return attribute + QStringLiteral(": ") + value + QLatin1Char('\n');
    return attribute + QStringLiteral(":: ") + QString::fromLatin1(bytes.toBase64()) +
           QLatin1Char('\n');
}

QString ldifDnValue(const QString &value) {
    // Special characters of a distinguished name are escaped with "\".
    QString escaped;
    for (const QChar ch : value) {
        if (QStringLiteral(",+\"\\<>;=#").contains(ch))
            escaped += QLatin1Char('\\');
        escaped += ch;
    }
    return escaped;
}

// Each row becomes one entry named ZeileN under ou=<title>; the whole dn then goes through
// ldifLine, so a title with non-ASCII characters makes the dn base 64.
void writeLdif(const TextTable &sheet, const ExportOptions &options, QIODevice &device) {
    put(device, QStringLiteral("version: 1\n"));
    const QString base = QStringLiteral("ou=") + ldifDnValue(options.Title);
    for (int r = 0; r < sheet.rowCount(); ++r) {
        const QString name = QStringLiteral("Zeile%1").arg(r + 1);
        // The blank line before each entry separates it from the version line or the entry before.
        QString entry = QStringLiteral("\n");
        entry +=
            ldifLine(QStringLiteral("dn"), QStringLiteral("cn=") + name + QLatin1Char(',') + base);
        entry += QStringLiteral("objectClass: top\nobjectClass: extensibleObject\n");
        entry += ldifLine(QStringLiteral("cn"), name);
        // Empty cells get no attribute; filled ones become spalte1, spalte2 and so on by column.
        for (int c = 0; c < sheet.columnCount(); ++c) {
            const QString &text = sheet.text(r, c);
            if (!text.isEmpty())
                entry += ldifLine(QStringLiteral("spalte%1").arg(c + 1), text);
        }
        put(device, entry);
    }
}

// Backslash and braces are escaped and \n becomes \line; \r is dropped so CRLF yields one line
// break.
QByteArray rtfText(const QString &text) {
    QByteArray out;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == '\r') {
            continue;
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
        }
    }
    return out;
}

void writeRtf(const TextTable &sheet, QIODevice &device) {
    // The header sets an A4 landscape page in twips, 720-twip margins, Arial as font 0 and an
    // 8-point size (\fs counts half-points). Colour 1 is the light grey that shaded cells refer
    // to.
    device.write("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                 "{\\colortbl;\\red240\\green240\\blue240;}\n"
                 "\\paperw16838\\paperh11906\\landscape\\margl720\\margr720\\margt720\\margb720"
                 "\\f0\\fs16\n");
    // Twips per character of an 8-point font, and the cell padding.
    const std::vector<int> widths = sheetwriters::columnWidths(sheet);
    // \cellx takes each cell's right edge from the row's left, so the edges add up. Widths are
    // capped at 60 characters: widths 5 and 70 give 5*100+240 = 740 and 740+60*100+240 = 6980.
    std::vector<int> rightEdges;
    int edge = 0;
    for (const int w : widths) {
        edge += std::min(w, 60) * 100 + 240;
        rightEdges.push_back(edge);
    }
    for (int r = 0; r < sheet.rowCount(); ++r) {
        QByteArray row = "\\trowd\\trgaph60";
        for (int c = 0; c < sheet.columnCount(); ++c) {
            // \clcbpat1 must come before the \cellx it belongs to, so shading is set while the
            // cell borders are listed, before any cell text.
            if (sheet.style(r, c) == CellStyle::Shaded)
                row += "\\clcbpat1";
            row += "\\cellx" + QByteArray::number(rightEdges[std::size_t(c)]);
        }
        row += '\n';
        for (int c = 0; c < sheet.columnCount(); ++c) {
            const TextTable::Cell &cell = sheet.cell(r, c);
            row += "\\pard\\intbl ";
            // The bold group is closed again at the end of the cell so the next cell starts plain.
            if (cell.Style == CellStyle::Bold)
                row += "{\\b " + rtfText(cell.Text) + '}';
            else
                row += rtfText(cell.Text);
            row += "\\cell\n";
        }
        row += "\\row\n";
        device.write(row);
    }
    device.write("}\n");
}

// XLSX: the library writes its own file, a temporary one in the target's
// folder; the finished file is then saved carefully under the real name.
WriteOutcome writeXlsx(const TextTable &sheet, const ExportOptions &options,
                       const QString &fileName) {
    // The temporary file goes into the target's folder.
    const QString folder = QFileInfo(ResolvedWriteTarget(fileName)).absolutePath();
    // The XXXXXX is replaced by QTemporaryFile with a unique part; the file is removed when
    // temporary goes out of scope, after the copy.
    QTemporaryFile temporary(folder + QStringLiteral("/.korvane-export-XXXXXX.xlsx"));
    if (!temporary.open())
        return {WriteOutcome::Status::WriteFailed, temporary.errorString()};
    // The file is closed again at once; opening only created it under a unique name for the
    // library to write to.
    temporary.close();
    try {
        // A library failure becomes a WriteFailed outcome with the exception's text, and nothing
        // is saved under fileName.
        sheetwriters::writeXlsxFile(sheet, options, temporary.fileName());
    } catch (const std::exception &e) {
        return {WriteOutcome::Status::WriteFailed, QString::fromUtf8(e.what())};
    }
    // The finished file is read back through a second handle because the library wrote it by name.
    QFile finished(temporary.fileName());
    if (!finished.open(QIODevice::ReadOnly))
        return {WriteOutcome::Status::WriteFailed, finished.errorString()};
    // The finished XLSX is copied in 64 KiB chunks into the device of the careful save.
    return WriteFileCarefully(fileName, [&finished](QIODevice &device) {
        char buffer[1 << 16];
        for (;;) {
            const qint64 n = finished.read(buffer, sizeof buffer);
            // A read error is thrown out of the callback with QFile's message.
            if (n < 0)
                throw std::runtime_error(finished.errorString().toStdString());
            if (n == 0)
                break;
            // Copying stops at the first short write.
            if (device.write(buffer, n) != n)
                return;
        }
    });
}

} // namespace

// Every ExportFormat value has exactly one entry, so ExportFormatInfoOf always finds one. The
// captions are translated once, when the table is first built.
const std::vector<ExportFormatInfo> &ExportFormats() {
    static const std::vector<ExportFormatInfo> formats = {
        {ExportFormat::Csv, QStringLiteral("csv"), CoreText::tr("Text mit Trennzeichen (CSV)")},
        {ExportFormat::Text, QStringLiteral("txt"), CoreText::tr("Text mit Tabulatoren")},
        {ExportFormat::Html, QStringLiteral("html"), CoreText::tr("HTML-Seite")},
        {ExportFormat::Xlsx, QStringLiteral("xlsx"), CoreText::tr("Tabellenkalkulation (XLSX)")},
        {ExportFormat::Sylk, QStringLiteral("slk"), CoreText::tr("SYLK")},
        {ExportFormat::Dif, QStringLiteral("dif"), CoreText::tr("DIF")},
        {ExportFormat::Wks, QStringLiteral("wks"), CoreText::tr("WKS-Tabelle")},
        {ExportFormat::Wq1, QStringLiteral("wq1"), CoreText::tr("Quattro (WQ1)")},
        {ExportFormat::Sql, QStringLiteral("sql"), CoreText::tr("SQL-Befehle")},
        {ExportFormat::Xml, QStringLiteral("xml"), CoreText::tr("XML")},
        {ExportFormat::Rtf, QStringLiteral("rtf"), CoreText::tr("Textverarbeitung (RTF)")},
        {ExportFormat::Sav, QStringLiteral("sav"), CoreText::tr("SPSS (SAV)")},
        {ExportFormat::Pdf, QStringLiteral("pdf"), CoreText::tr("PDF")},
        {ExportFormat::Ldif, QStringLiteral("ldif"), CoreText::tr("LDIF")},
    };
    return formats;
}

// find_if's result is dereferenced without a check; this rests on ExportFormats listing every
// format.
const ExportFormatInfo &ExportFormatInfoOf(ExportFormat format) {
    const auto &formats = ExportFormats();
    return *std::find_if(formats.begin(), formats.end(),
                         [format](const ExportFormatInfo &f) { return f.Format == format; });
}

// The comparison ignores case, so ".CSV", "csv" and "Csv" all give Csv; only one leading dot is
// removed.
std::optional<ExportFormat> ExportFormatOfExtension(QString extension) {
    if (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    for (const ExportFormatInfo &f : ExportFormats())
        if (extension.compare(f.Extension, Qt::CaseInsensitive) == 0)
            return f.Format;
    return std::nullopt;
}

// Accepts only an optional minus, ASCII digits and optionally the locale's one-character decimal
// separator followed by digits. With a German locale, "-12,50" gives value -12.5 and 2 decimals,
// while "12,", "+5", "1.234,5" and "1e3" give nothing.
std::optional<SheetNumber> SheetNumberOf(const QString &text, const QLocale &locale) {
    // Empty texts and texts longer than 40 characters are never numbers.
    if (text.isEmpty() || text.size() > 40)
        return std::nullopt;
    const QString point = locale.decimalPoint();
    int i = 0;
    if (text.at(0) == QLatin1Char('-'))
        ++i;
    const int digitsStart = i;
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
        ++i;
    if (i == digitsStart)
        return std::nullopt;
    int decimals = 0;
    if (i < text.size()) {
        // A locale whose decimal separator is not exactly one character lets through only whole
        // numbers.
        if (point.size() != 1 || text.at(i) != point.at(0))
            return std::nullopt;
        ++i;
        const int fractionStart = i;
        while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128)
            ++i;
        decimals = i - fractionStart;
        // A separator needs digits after it, and nothing may follow those digits.
        if (decimals == 0 || i != text.size())
            return std::nullopt;
    }
    QString plain = text;
    if (decimals > 0)
        plain.replace(point.at(0), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return SheetNumber{value, decimals};
}

// Used for the tab-separated export file and for the clipboard; each row ends in \n.
QString SheetAsTabText(const TextTable &sheet) {
    QString text;
    for (int r = 0; r < sheet.rowCount(); ++r) {
        for (int c = 0; c < sheet.columnCount(); ++c) {
            if (c > 0)
                text += QLatin1Char('\t');
            text += flatText(sheet.text(r, c));
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QString SheetAsHtml(const TextTable &sheet, const ExportOptions &options) {
    return QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>") +
           options.Title.toHtmlEscaped() + QStringLiteral("</title>\n</head>\n<body>\n") +
           htmlTable(sheet) + QStringLiteral("</body>\n</html>\n");
}

// Every format but XLSX writes straight into the device of the careful save; whatever the writers
// throw or fail to write is left to WriteFileCarefully.
WriteOutcome WriteSheet(const TextTable &sheet, ExportFormat format, const QString &fileName,
                        const ExportOptions &options) {
    if (format == ExportFormat::Xlsx)
        return writeXlsx(sheet, options, fileName);
    return WriteFileCarefully(fileName, [&](QIODevice &device) {
        switch (format) {
        case ExportFormat::Csv:
            writeCsv(sheet, options, device);
            break;
        case ExportFormat::Text:
            put(device, SheetAsTabText(sheet));
            break;
        case ExportFormat::Html:
            put(device, SheetAsHtml(sheet, options));
            break;
        case ExportFormat::Sylk:
            sheetwriters::writeSylk(sheet, options, device);
            break;
        case ExportFormat::Dif:
            sheetwriters::writeDif(sheet, options, device);
            break;
        case ExportFormat::Wks:
            sheetwriters::writeWorksheetRecords(sheet, options, device, 0x0404);
            break;
        case ExportFormat::Wq1:
            sheetwriters::writeWorksheetRecords(sheet, options, device, 0x5120);
            break;
        case ExportFormat::Sql:
            writeSql(sheet, options, device);
            break;
        case ExportFormat::Xml:
            writeXml(sheet, options, device);
            break;
        case ExportFormat::Rtf:
            writeRtf(sheet, device);
            break;
        case ExportFormat::Sav:
            sheetwriters::writeSav(sheet, options, device);
            break;
        case ExportFormat::Pdf:
            sheetwriters::writePdf(sheet, options, device);
            break;
        case ExportFormat::Ldif:
            writeLdif(sheet, options, device);
            break;
        // XLSX never gets here because of the early return above; the case only covers every enum
        // value.
        case ExportFormat::Xlsx:
            break;
        }
    });
}

} // namespace korvane
