#pragma once

#include <QLocale>
#include <QString>

namespace korvane {

// The age of a species or stock entry, given in days, as the views show it:
//   below 14 days:   "13 Tage"
//   below 60 days:   weeks with one decimal, "2,9 Woch."
//   below 500 days:  months of 30 days with one decimal, "3,0 Mon."
//   from 500 days:   whole years of 365 days and the months of the rest,
//                    "2 J.+0,0 Mon."
// Numbers are written as numberText() writes them in the given locale.
QString ageText(double days, const QLocale &locale = QLocale());

} // namespace korvane
