/*
 * Works out how much tap water and osmosis water give a wanted value, and turns the result into
 * the texts the calculators show. MixWater sorts the inputs into one of four cases and fills only
 * the amounts that case needs. MixRatioText and MixAmountText read that MixResult without changing
 * it. The amount to show is passed to MixAmountText separately, so a caller can pass an amount
 * already converted to another unit while the case still chooses "0" or "?".
 */
#include "calculators/watermix.h"

#include "common/coretext.h"
#include "common/numbertext.h"

namespace korvane {

MixResult MixWater(float tap, float osmosis, float target, float amount) {
    MixResult result;
    // The exact-match cases are tested before the impossibility test, so a tap value equal to the
    // target gives TapOnly even when the osmosis value lies above the target.
    if (tap == target) {
        result.kind = MixCase::TapOnly;
        result.tapAmount = amount;
    } else if (target == osmosis) {
        result.kind = MixCase::OsmosisOnly;
        result.osmosisAmount = amount;
    } else if (osmosis > target || !(tap > target)) {
        result.kind = MixCase::Impossible;
    } else {
        // At this point osmosis < target < tap, so numerator and denominator are both negative and
        // x is positive; the denominator cannot be zero because target == osmosis was handled
        // above. Example: tap 15, osmosis 0, target 6 gives x = (6 - 15) / (0 - 6) = 1.5; for 60
        // litres that is 24 of tap and 36 of osmosis water, and (24·15 + 36·0) / 60 = 6.
        const double x = (double(target) - double(tap)) / (double(osmosis) - double(target));
        result.kind = MixCase::Mixed;
        result.ratio = x;
        result.tapAmount = amount / (x + 1);
        result.osmosisAmount = x * amount / (x + 1);
    }
    return result;
}

QString MixRatioText(const MixResult &result, const QLocale &locale) {
    const QString ratio = CoreText::tr("Mischungsverhältnis");
    switch (result.kind) {
    case MixCase::TapOnly:
        return ratio + QStringLiteral(" 1 : 0");
    case MixCase::OsmosisOnly:
        return ratio + QStringLiteral(" 0 : 1");
    case MixCase::Impossible:
        return CoreText::tr("Nicht möglich");
    case MixCase::Mixed:
        break;
    }
    // Only the Mixed case gets here; the ratio is printed with two decimals in the given locale.
    return ratio + QStringLiteral(" 1 : ") + numberText(result.ratio, 2, locale);
}

QString MixAmountText(const MixResult &result, double amount, bool tapWater,
                      const QLocale &locale) {
    // The result's case decides before the amount does: "?" for an impossible mix, and "0" for
    // whichever water a single-source case does not use.
    switch (result.kind) {
    case MixCase::Impossible:
        return QStringLiteral("?");
    case MixCase::TapOnly:
        if (!tapWater)
            return QStringLiteral("0");
        break;
    case MixCase::OsmosisOnly:
        if (tapWater)
            return QStringLiteral("0");
        break;
    case MixCase::Mixed:
        break;
    }
    return numberText(amount, 2, locale);
}

} // namespace korvane
