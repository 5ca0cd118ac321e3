/*
 * Paints the CO2 calculator's reference table into a pixmap. It has a caption line, a header row
 * of pH values, a header column of KH values, and cells filled in their band colour with the CO2
 * value centred. CO2TableCell is the only source of cell geometry: the picture size, the header
 * row and every cell are all derived from it. pH and KH for a column or row come from two small
 * formulas that must match the column and row counts.
 */
#include "calculators/ui/co2tablepicture.h"

#include "calculators/co2calculator.h"
#include "common/numbertext.h"

#include <QPainter>

namespace korvane::ui {

namespace {

constexpr int cellWidth = 42;
constexpr int cellHeight = 17;
constexpr int captionHeight = 20;
constexpr int headWidth = 44;

double phOfColumn(int column) {
    // Column 8, the last one, is pH 7.6.
    return 6.0 + 0.2 * column;
}

int khOfRow(int row) {
    // Row 9, the last one, is KH 20.
    return 2 * (row + 1);
}

} // namespace

QRect CO2TableCell(int column, int row) {
    // Rows start one cell lower to leave room for the pH header row. Example: column 0, row 0
    // gives the rectangle (44, 37, 42 × 17).
    return QRect(headWidth + column * cellWidth, captionHeight + (row + 1) * cellHeight, cellWidth,
                 cellHeight);
}

QPixmap CO2TablePicture(int language, const QLocale &locale) {
    // The size follows from the last cell. Column 8, row 9 has right edge 421 and bottom edge 206,
    // giving a 423 × 208 pixmap, with one pixel to spare for that cell's outline.
    const QRect last = CO2TableCell(CO2TableColumns - 1, CO2TableRows - 1);
    QPixmap picture(last.right() + 2, last.bottom() + 2);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::black);

    const QString caption = language == 0
                                ? QStringLiteral("CO2-Gehalt in mg/l nach pH-Wert und KH (°dKH)")
                                : QStringLiteral("CO2 content in mg/l by pH and KH (°dKH)");
    painter.drawText(QRect(0, 0, picture.width(), captionHeight), Qt::AlignCenter, caption);

    const QRect corner(0, captionHeight, headWidth, cellHeight);
    painter.drawText(corner, Qt::AlignCenter, QStringLiteral("KH \\ pH"));
    for (int column = 0; column < CO2TableColumns; ++column) {
        // Each pH header sits exactly one cell height above row 0 of its column.
        QRect head = CO2TableCell(column, 0).translated(0, -cellHeight);
        painter.drawText(head, Qt::AlignCenter, numberText(phOfColumn(column), 1, locale));
    }
    for (int row = 0; row < CO2TableRows; ++row) {
        const QRect head(0, CO2TableCell(0, row).top(), headWidth, cellHeight);
        painter.drawText(head, Qt::AlignCenter, QString::number(khOfRow(row)));
        for (int column = 0; column < CO2TableColumns; ++column) {
            const QRect cell = CO2TableCell(column, row);
            // The table uses pH and KH in German degrees directly, independent of the unit
            // settings.
            const double co2 = CO2Content(phOfColumn(column), khOfRow(row));
            painter.fillRect(cell, CO2BandColor(CO2BandOf(co2)));
            // Each cell gets a grey outline, and then the pen goes back to black so the value and
            // the next header stay black.
            painter.setPen(QColor(160, 160, 160));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            painter.drawText(cell, Qt::AlignCenter, numberText(co2, 1, locale));
        }
    }
    return picture;
}

} // namespace korvane::ui
