#pragma once

#include <QDialog>

class QLabel;
class QSlider;

namespace korvane {
class TSettings;
class TTank;
} // namespace korvane

namespace korvane::ui {

// "CO2-Rechner": the CO2 content of the water from its pH and carbonate
// hardness, recomputed whenever a slider moves. Starts at the last values
// measured in the given tank (none: the designed positions).
class TCO2Form : public QDialog {
    Q_OBJECT
public:
    TCO2Form(const TSettings &units, const TTank *tank, QWidget *parent = nullptr);

    QSlider *phSlider() const { return m_ph; }
    QSlider *khSlider() const { return m_kh; }
    // The result as shown ("28,1") and the colour of the band shape.
    QString resultText() const;
    QColor bandColour() const { return m_colour; }
    QLabel *picture() const { return m_picture; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void compute();

    const TSettings &m_units;
    QSlider *m_ph = nullptr;
    QSlider *m_kh = nullptr;
    QLabel *m_phValue = nullptr;
    QLabel *m_khValue = nullptr;
    QLabel *m_result = nullptr;
    QLabel *m_shape = nullptr;
    QLabel *m_picture = nullptr;
    QColor m_colour;
    bool m_shown = false;
};

} // namespace korvane::ui
