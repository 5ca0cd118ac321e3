#include "common/moneytext.h"

#include "common/coretext.h"
#include "common/numbertext.h"

#include <cmath>

namespace korvane {

QString NotFormattableText() {
    return CoreText::tr("Betrag nicht darstellbar");
}

QString amountWithUnit(long double value, const QString &unit, const QLocale &locale) {
    // A long double beyond the range of double is no more writable than
    // infinity itself.
    const double shown = static_cast<double>(value);
    if (!std::isfinite(shown))
        return NotFormattableText();
    QString text = numberText(shown, 2, locale);
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

QString moneyWithCurrency(long double value, const QString &currency, const QLocale &locale) {
    return amountWithUnit(value, currency, locale);
}

} // namespace korvane
