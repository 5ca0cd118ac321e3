#include "common/numbertext.h"

#include "common/moneytext.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace korvane {

namespace {

constexpr int maxSignificant = 8;

// Decimal digits of |value| (no leading zeros) and the decimal exponent of
// the first digit: value = 0.d1d2d3... * 10^(exponent + 1).
struct Digits {
    QByteArray digits;
    int exponent = 0;
};

// The significant digits of |value| as printed with the given precision.
Digits printDigits(double value, int precision) {
    QByteArray buffer(precision + 32, '\0');
    std::snprintf(buffer.data(), static_cast<size_t>(buffer.size()), "%.*e", precision - 1,
                  std::fabs(value));
    const char *text = buffer.constData();
    Digits result;
    const char *e = std::strchr(text, 'e');
    for (const char *p = text; p != e; ++p)
        if (*p >= '0' && *p <= '9')
            result.digits.append(*p);
    result.exponent = std::atoi(e + 1);
    return result;
}

// Decimal exponent of the first significant digit of |value| (> 0). Printed
// with enough digits that rounding cannot carry into the next power of ten.
int exponentOf(double value) {
    return printDigits(value, 40).exponent;
}

// Rounds |value| to `keep` significant digits, halves away from zero.
// keep may be 0 or negative (the value is then below the last place kept);
// the result holds at least one digit.
Digits roundSignificant(double value, int keep, int exponent) {
    // 40 digits tell up from down except when what follows the last kept
    // digit looks like an exact half; then the exact expansion decides.
    Digits d = printDigits(value, 40);
    auto looksLikeHalf = [](const Digits &x, int at) {
        if (at < 0 || at >= x.digits.size() || x.digits[at] != '5')
            return false;
        for (int i = at + 1; i < x.digits.size(); ++i)
            if (x.digits[i] != '0')
                return false;
        return true;
    };
    if (looksLikeHalf(d, keep))
        d = printDigits(value, 770); // every double's exact expansion fits
    d.exponent = exponent;

    const bool up = keep >= 0 && keep < d.digits.size() && d.digits[keep] >= '5';
    if (keep <= 0) {
        // Nothing of the value survives except a possible carry into the
        // last place kept, which lies just above the first digit.
        Digits result;
        result.digits = up ? QByteArray("1") : QByteArray("0");
        result.exponent = up ? exponent + 1 : 0;
        return result;
    }
    QByteArray kept = d.digits.left(keep);
    if (up) {
        int i = kept.size() - 1;
        while (i >= 0 && kept[i] == '9') {
            kept[i] = '0';
            --i;
        }
        if (i >= 0) {
            kept[i] = static_cast<char>(kept[i] + 1);
        } else {
            kept.prepend('1');
            kept.chop(1);
            ++d.exponent;
        }
    }
    d.digits = kept;
    return d;
}

bool allZero(const QByteArray &digits) {
    for (char c : digits)
        if (c != '0')
            return false;
    return true;
}

QString scientific(double value, const QLocale &locale) {
    Digits d = roundSignificant(value, maxSignificant, exponentOf(value));
    while (d.digits.size() > 1 && d.digits.endsWith('0'))
        d.digits.chop(1);
    QString text = value < 0 ? QStringLiteral("-") : QString();
    text += QLatin1Char(d.digits[0]);
    if (d.digits.size() > 1)
        text += locale.decimalPoint() + QString::fromLatin1(d.digits.mid(1));
    text += QLatin1Char('E') + QString::number(d.exponent);
    return text;
}

} // namespace

QString numberText(double value, int decimals, const QLocale &locale) {
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (decimals < 0)
        decimals = 0;
    const QString separator = locale.decimalPoint();
    if (value == 0.0) {
        QString text = QStringLiteral("0");
        if (decimals > 0)
            text += separator + QString(decimals, QLatin1Char('0'));
        return text;
    }
    const int exponent = exponentOf(value);
    // Keep the digits down to the last decimal, but never more than 8.
    const int keep = std::min(maxSignificant, exponent + 1 + decimals);
    const Digits d = roundSignificant(value, keep, exponent);
    if (!allZero(d.digits) && d.exponent + 1 > maxSignificant)
        return scientific(value, locale);

    // Lay the digits out in fixed notation.
    QByteArray integerPart;
    QByteArray fraction;
    for (int place = std::max(d.exponent, 0); place >= -decimals; --place) {
        const int index = d.exponent - place;
        const char digit = index >= 0 && index < d.digits.size() ? d.digits[index] : '0';
        (place >= 0 ? integerPart : fraction).append(digit);
    }
    if (allZero(d.digits))
        integerPart = "0";
    QString text;
    if (value < 0 && !allZero(d.digits))
        text += QLatin1Char('-');
    text += QString::fromLatin1(integerPart);
    if (decimals > 0)
        text += separator + QString::fromLatin1(fraction);
    return text;
}

QString moneyText(double value, const QLocale &locale) {
    return amountWithUnit(value, QString(), locale);
}

QString normaliseDecimalSeparator(const QString &text, const QLocale &locale) {
    const QString own = locale.decimalPoint();
    const QString other = own == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    QString result = text;
    const qsizetype at = result.indexOf(other);
    if (at < 0)
        return result;
    result.remove(at, other.size());
    if (!result.contains(other))
        result.insert(at, own);
    return result;
}

double parseNumber(const QString &text, bool *ok, const QLocale &locale) {
    QLocale strict = locale;
    strict.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool parsed = false;
    const double value = strict.toDouble(text.trimmed(), &parsed);
    const bool good = parsed && std::isfinite(value);
    if (ok)
        *ok = good;
    return good ? value : 0.0;
}

} // namespace korvane
