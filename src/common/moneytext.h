#pragma once

#include <QLocale>
#include <QString>

namespace korvane {

// The text shown in place of an amount that cannot be written (not a finite
// number): a visible error rather than a plausible "0".
QString NotFormattableText();

// An amount with two decimals, a blank and the currency: "19,95 €".
// NotFormattableText() when the value is not finite.
QString moneyWithCurrency(long double value, const QString &currency,
                          const QLocale &locale = QLocale());

// A quantity with two decimals and its unit ("87,60 kWh"); the unit may be
// empty. NotFormattableText() when the value is not finite.
QString amountWithUnit(long double value, const QString &unit, const QLocale &locale = QLocale());

} // namespace korvane
