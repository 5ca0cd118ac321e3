#pragma once

#include "calculators/co2calculator.h"

class QGridLayout;
class QLabel;
class QSlider;
class QWidget;

namespace korvane::ui {

// One slider row of the calculators: caption, the slider with its end labels
// below it, the current value and the unit caption.
struct SliderRow {
    QSlider *slider = nullptr;
    QLabel *value = nullptr;
    QLabel *high = nullptr;
};
SliderRow AddSliderRow(QGridLayout *grid, int row, const QString &caption, const SliderRange &range,
                       const QString &unit, QWidget *parent);

} // namespace korvane::ui
