#include "common/agetext.h"

#include "common/coretext.h"
#include "common/numbertext.h"

#include <cmath>

namespace korvane {

QString ageText(double days, const QLocale &locale) {
    if (days < 14)
        return numberText(days, 0, locale) + CoreText::tr(" Tage");
    if (days < 60)
        return numberText(days / 7, 1, locale) + CoreText::tr(" Woch.");
    if (days < 500)
        return numberText(days / 30, 1, locale) + CoreText::tr(" Mon.");
    const double years = std::trunc(days / 365);
    return numberText(years, 0, locale) + CoreText::tr(" J.+") +
           numberText((days - years * 365) / 30, 1, locale) + CoreText::tr(" Mon.");
}

} // namespace korvane
