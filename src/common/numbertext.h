#pragma once

#include <QLocale>
#include <QString>

namespace korvane {

// Fixed-point text with the given number of decimals and at most 8
// significant digits, with the decimal separator of the locale and no group
// separators: numberText(3.14159, 2) is "3,14" in a German locale,
// numberText(1234.56789, 5) is "1234,56790" (eight digits, then zeros).
// Rounding is to the nearest, halves away from zero on the exact value.
// Values of 10^8 and more (after rounding) are written in scientific form
// with up to 8 significant digits ("1,2345679E8"). A value that rounds to
// zero has no minus sign. Values that are not finite give "0".
QString numberText(double value, int decimals, const QLocale &locale = QLocale());

// Money: two decimals; NotFormattableText() (common/moneytext.h) when the
// value cannot be formatted, never a plausible "0".
QString moneyText(double value, const QLocale &locale = QLocale());

// Replaces the "other" decimal separator ("." when the locale writes ",",
// otherwise ","): its first occurrence is removed and, if it occurs no more,
// the locale's separator takes its place. "3.5" becomes "3,5" in a German
// locale; "1.2.3" becomes "12.3".
QString normaliseDecimalSeparator(const QString &text, const QLocale &locale = QLocale());

// Parses a number written with the locale's decimal separator (no group
// separators; blanks around it are allowed). Sets *ok and returns 0 for texts
// that are no finite number.
double parseNumber(const QString &text, bool *ok, const QLocale &locale = QLocale());

} // namespace korvane
