/*
 * Draws the sheet onto A4 landscape PDF pages at 300 dpi and hands the finished document to the
 * device in one write. Column widths are measured first, each the widest text in its column plus
 * padding. When their sum is wider than the page, everything is drawn scaled down by one factor.
 * Rows are then split into pages by how many scaled rows fit above a footer band, and each page
 * gets "Seite n von m" at its foot.
 */
#include "reports/export/sheetwriters.h"

#include "common/coretext.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korvane::sheetwriters {

// The sheet on landscape A4 pages: as many rows as fit, the columns scaled
// down together when they are wider than the page, each page numbered.
void writePdf(const TextTable &sheet, const ExportOptions &options, QIODevice &device) {
    // The document is made in memory; the save then sees every byte that
    // fails to reach the file.
    QBuffer buffer;
    // The PDF is built in the QBuffer; the device gets nothing until the document is complete.
    buffer.open(QIODevice::WriteOnly);
    {
        // Writer and painter live in this block so they are finished before the buffer's bytes are
        // copied out.
        QPdfWriter writer(&buffer);
        writer.setTitle(options.Title);
        writer.setCreator(QStringLiteral("Korvane 4"));
        // At 300 dpi all sizes below are in pixels of 1/300 inch; landscape A4 less 10 mm margins
        // gives about 3272 by 2244 pixels.
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error(
                CoreText::tr("Die PDF-Datei konnte nicht angelegt werden.").toStdString());

        QFont plain(QStringLiteral("DejaVu Sans"));
        plain.setPointSizeF(7);
        QFont bold = plain;
        bold.setBold(true);
        const QFontMetricsF plainMetrics(plain, &writer);
        const QFontMetricsF boldMetrics(bold, &writer);
        // The padding is one average character width on each side of a cell's text.
        const double padding = plainMetrics.averageCharWidth();

        // Every column starts at twice the padding, so an all-empty column still takes some room.
        std::vector<double> widths(std::size_t(sheet.columnCount()), padding * 2);
        for (int r = 0; r < sheet.rowCount(); ++r)
            for (int c = 0; c < sheet.columnCount(); ++c) {
                const TextTable::Cell &cell = sheet.cell(r, c);
                if (cell.Text.isEmpty())
                    continue;
                // Bold text is wider, so a bold cell is measured with the bold font.
                const QFontMetricsF &metrics =
                    cell.Style == CellStyle::Bold ? boldMetrics : plainMetrics;
                widths[std::size_t(c)] = std::max(
                    widths[std::size_t(c)], metrics.horizontalAdvance(cell.Text) + 2 * padding);
            }
        double total = 0;
        for (const double w : widths)
            total += w;

        const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
        const double rowHeight = plainMetrics.height() * 1.25;
        const double footer = rowHeight * 2;
        // With a total width of 5000 and a page width of 3272, the scale is 0.6544 and every
        // column shrinks by the same factor.
        const double scale = total > page.width() ? page.width() / total : 1.0;
        // The rows shrink with the scale but the two-row footer does not. At least one row goes on
        // each page.
        const int rowsPerPage =
            std::max(1, int(std::floor((page.height() - footer) / (rowHeight * scale))));
        // Rounds up: 95 rows at 40 per page give 3 pages. An empty sheet still gives one page with
        // its footer.
        const int pages = std::max(1, (sheet.rowCount() + rowsPerPage - 1) / rowsPerPage);

        for (int p = 0; p < pages; ++p) {
            // The writer starts on page one, so newPage is called only before the later pages.
            if (p > 0 && !writer.newPage())
                throw std::runtime_error(
                    CoreText::tr("Die PDF-Datei konnte nicht geschrieben werden.").toStdString());
            // The scale applies to the table only; restore below draws the footer at full size.
            painter.save();
            painter.scale(scale, scale);
            const int first = p * rowsPerPage;
            const int last = std::min(sheet.rowCount(), first + rowsPerPage);
            for (int r = first; r < last; ++r) {
                const double y = (r - first) * rowHeight;
                double x = 0;
                for (int c = 0; c < sheet.columnCount(); ++c) {
                    const TextTable::Cell &cell = sheet.cell(r, c);
                    const QRectF box(x, y, widths[std::size_t(c)], rowHeight);
                    if (cell.Style == CellStyle::Shaded)
                        painter.fillRect(box, QColor(0xF0, 0xF0, 0xF0));
                    if (!cell.Text.isEmpty()) {
                        painter.setFont(cell.Style == CellStyle::Bold ? bold : plain);
                        painter.drawText(box.adjusted(padding, 0, -padding, 0),
                                         Qt::AlignLeft | Qt::AlignVCenter, cell.Text);
                    }
                    x += widths[std::size_t(c)];
                }
            }
            painter.restore();
            // The font is set anew because the last cell may have left it bold.
            painter.setFont(plain);
            painter.drawText(QRectF(0, page.height() - rowHeight, page.width(), rowHeight),
                             Qt::AlignCenter,
                             CoreText::tr("Seite %1 von %2").arg(p + 1).arg(pages));
        }
        if (!painter.end())
            throw std::runtime_error(
                CoreText::tr("Die PDF-Datei konnte nicht geschrieben werden.").toStdString());
    }
    // The write's result is not checked here.
    device.write(buffer.data());
}

} // namespace korvane::sheetwriters
