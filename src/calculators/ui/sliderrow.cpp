/*
 * Builds one slider row of a calculator into four columns of a grid row: the caption, the slider
 * stacked over its low and high end labels, a right-aligned value label and the unit caption. The
 * value label starts empty; the caller fills it and can rewrite the high label through the
 * returned pointers.
 */
#include "calculators/ui/sliderrow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace korvane::ui {

SliderRow AddSliderRow(QGridLayout *grid, int row, const QString &caption, const SliderRange &range,
                       const QString &unit, QWidget *parent) {
    SliderRow result;
    result.slider = new QSlider(Qt::Horizontal, parent);
    result.slider->setRange(range.minimum, range.maximum);
    result.slider->setTickInterval(range.tickInterval);
    result.slider->setTickPosition(QSlider::TicksBelow);
    result.slider->setPageStep(range.pageStep);
    // Arrow keys move by one; the page step comes from the range.
    result.slider->setSingleStep(1);
    result.slider->setMinimumWidth(260);

    auto *ends = new QHBoxLayout;
    ends->setContentsMargins(0, 0, 0, 0);
    ends->addWidget(new QLabel(range.lowLabel, parent));
    ends->addStretch(1);
    result.high = new QLabel(range.highLabel, parent);
    ends->addWidget(result.high);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(result.slider);
    column->addLayout(ends);

    auto *label = new QLabel(caption, parent);
    // The buddy lets a shortcut in the caption put focus on the slider.
    label->setBuddy(result.slider);
    result.value = new QLabel(parent);
    result.value->setMinimumWidth(50);
    result.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, row, 0, Qt::AlignTop);
    grid->addLayout(column, row, 1);
    grid->addWidget(result.value, row, 2, Qt::AlignTop);
    grid->addWidget(new QLabel(unit, parent), row, 3, Qt::AlignTop);
    return result;
}

} // namespace korvane::ui
