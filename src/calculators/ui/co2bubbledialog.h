#pragma once

#include <QDialog>

class QLabel;
class QSlider;

namespace korvane {
class TSettings;
class TTank;
} // namespace korvane

namespace korvane::ui {

// "CO2-Blasen Rechner": the CO2 bubbles per minute a tank of a given volume
// and carbonate hardness needs. Starts at the volume and last measured KH of
// the given tank (none: both sliders at zero).
class TCO2BubbleForm : public QDialog {
    Q_OBJECT
public:
    TCO2BubbleForm(const TSettings &units, const TTank *tank, QWidget *parent = nullptr);

    QSlider *volumeSlider() const { return m_volume; }
    QSlider *khSlider() const { return m_kh; }
    QString volumeHighLabel() const;
    QString resultText() const;

private:
    void compute();

    const TSettings &m_units;
    QSlider *m_volume = nullptr;
    QSlider *m_kh = nullptr;
    QLabel *m_volumeValue = nullptr;
    QLabel *m_volumeHigh = nullptr;
    QLabel *m_khValue = nullptr;
    QLabel *m_result = nullptr;
};

} // namespace korvane::ui
