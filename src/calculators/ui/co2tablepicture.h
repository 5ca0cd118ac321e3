#pragma once

#include <QLocale>
#include <QPixmap>
#include <QRect>

namespace korvane::ui {

// The explanatory picture of the CO2 calculator: a table of the CO2 content
// for pH 6.0 to 7.6 (columns, steps of 0.2) and KH 2 to 20 German degrees
// (rows, steps of 2), each cell in the colour of its band. Its caption is
// German for language 0 and English otherwise.
QPixmap CO2TablePicture(int language, const QLocale &locale = QLocale());

inline constexpr int CO2TableColumns = 9;
inline constexpr int CO2TableRows = 10;
// The place of a cell in the picture (column 0 is pH 6.0, row 0 is KH 2).
QRect CO2TableCell(int column, int row);

} // namespace korvane::ui
