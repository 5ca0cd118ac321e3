/*
 * Computes, for pH, temperature, KH and GH, the range of water values that every stocked fish and
 * invertebrate of a tank tolerates. toDisplay converts each stored species limit into the display
 * units of the tank's settings before it is compared. unitOf supplies the unit that follows each
 * species line of the failure note. CommonWaterRanges narrows one row per value and, when the
 * limits cross, names the species that set them.
 */
#include "tankwindow/targetwatervalues.h"

#include "common/coretext.h"
#include "common/numbertext.h"
#include "document/tank.h"
#include "settings/settings.h"

namespace korvane {

namespace {

constexpr double NoLower = -99999;
constexpr double NoUpper = 99999;

// range is the row index used by CommonWaterRanges: 1 goes through the temperature conversion, 2
// and 3 through the hardness conversion, and 0 (pH) passes unchanged.
double toDisplay(const TSettings &settings, int range, long double value) {
    if (range == 1)
        return static_cast<double>(TempToDisplay(settings, value));
    if (range >= 2)
        return static_cast<double>(HardnessToDisplay(settings, value));
    return static_cast<double>(value);
}

QString unitOf(const TSettings &settings, int range) {
    switch (range) {
    case 0:
        return QStringLiteral(" pH");
    case 1:
        return QLatin1Char(' ') + settings.TempUnitText;
    case 2:
        return QLatin1Char(' ') + settings.KHUnitText;
    default:
        return QLatin1Char(' ') + settings.GHUnitText;
    }
}

} // namespace

std::array<CommonWaterRange, 4> CommonWaterRanges(const TTank &tank) {
    const TSettings &settings = tank.Settings();
    const char *labels[] = {"pH", "TEMP", "KH", "GH"};
    std::array<CommonWaterRange, 4> rows;
    for (int range = 0; range < 4; ++range) {
        CommonWaterRange &row = rows[static_cast<std::size_t>(range)];
        row.Label = QString::fromLatin1(labels[range]);
        const TFPIItem *lowSetter = nullptr;
        const TFPIItem *highSetter = nullptr;
        for (const TFPI *list : {&tank.Fishdata, &tank.Invertdata}) {
            for (int i = 0; i < list->Count(); ++i) {
                const TFPIItem &species = list->Items(i);
                if (species.StockList.Count(StockAll) <= 0)
                    continue;
                const TRangeItem &keep = species.wvKEEP[static_cast<std::size_t>(range)];
                const double min = toDisplay(settings, range, keep.Min);
                const double max = toDisplay(settings, range, keep.Max);
                // The zero test is on the stored limit, so a stored 0 is skipped whatever it would
                // show as. Example for pH: species A keeps 6.0–7.5 and species B keeps 7.8–8.5.
                // Min rises to 7.8 (set by B) and Max falls to 7.5 (set by A), so the limits
                // cross.
                if (keep.Min != 0 && min > row.Min) {
                    row.Min = min;
                    lowSetter = &species;
                }
                if (keep.Max != 0 && max < row.Max) {
                    row.Max = max;
                    highSetter = &species;
                }
            }
        }
        // With no stocked species, or only zero limits, the start values -99999 and 99999 remain
        // and the row still counts as found.
        row.Found = row.Min <= row.Max;
        if (row.Found) {
            row.MinText = moneyText(row.Min);
            row.MaxText = moneyText(row.Max);
            continue;
        }
        row.MinText = row.MaxText = QStringLiteral("-");
        row.Note = CoreText::tr("Fehler, kein gemeinsamer Wertebereich gefunden:");
        // Names the last species that raised the lower limit and the last that lowered the upper
        // one, lower first; a null setter is skipped.
        for (const TFPIItem *species : {lowSetter, highSetter}) {
            if (!species)
                continue;
            const TRangeItem &keep = species->wvKEEP[static_cast<std::size_t>(range)];
            row.Note += QStringLiteral("\r\n") + tank.DisplayName(*species) + QLatin1Char(' ') +
                        moneyText(toDisplay(settings, range, keep.Min)) + QStringLiteral(" - ") +
                        moneyText(toDisplay(settings, range, keep.Max)) + unitOf(settings, range);
        }
    }
    return rows;
}

} // namespace korvane
