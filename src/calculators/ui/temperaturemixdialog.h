#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QSlider;

namespace korvane {
class TSettings;
}

namespace korvane::ui {

// "Temperaturberechnung": how much warm and cold water make a wanted amount
// at a wanted temperature. Four vertical sliders: the warm water, the cold
// water, the wanted temperature (whole °C, shown in the temperature unit of
// the settings) and the amount (in their volume unit).
class TWaterMixForm : public QDialog {
    Q_OBJECT
public:
    enum Slider { Warm, Cold, Wanted, Amount, SliderCount };

    explicit TWaterMixForm(const TSettings &units, QWidget *parent = nullptr);

    QSlider *slider(Slider which) const { return m_rows[which].slider; }
    QString valueLabel(Slider which) const;
    QString lowLabel(Slider which) const;
    QString highLabel(Slider which) const;
    QString ratioText() const;
    QString mixText() const;

private:
    struct Row {
        QSlider *slider = nullptr;
        QLabel *value = nullptr;
        QLabel *low = nullptr;
        QLabel *high = nullptr;
    };

    void wantedChanged();
    void update();
    QString temperatureText(int celsius) const;

    const TSettings &m_units;
    std::array<Row, SliderCount> m_rows{};
    QLabel *m_ratio = nullptr;
    QLabel *m_mix = nullptr;
};

} // namespace korvane::ui
