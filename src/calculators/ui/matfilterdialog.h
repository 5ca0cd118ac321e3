#pragma once

#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace korvane::ui {

class TNumEdit;

// "Mattenfilter Berechnung": how large a filter mat must be for a tank, a
// number of turnovers per hour and a flow speed through the mat, and which
// pump it needs. Five sliders, each with a field beside it that mirrors and
// drives it; changing one quantity recomputes the ones that follow from it.
class TMatFilterForm : public QDialog {
    Q_OBJECT
public:
    enum Quantity { Volume, Turnovers, Speed, Area, Pump, QuantityCount };

    // startLitres: the tank volume the window starts at (none: 2000 litres).
    explicit TMatFilterForm(std::optional<long long> startLitres, QWidget *parent = nullptr);

    QSlider *slider(Quantity quantity) const { return m_rows[quantity].slider; }
    TNumEdit *field(Quantity quantity) const { return m_rows[quantity].field; }
    QString highLabel(Quantity quantity) const;
    QRadioButton *areaFollowsPump() const { return m_relatesToPump; }
    QRadioButton *areaFollowsSpeed() const { return m_relatesToSpeed; }
    TNumEdit *sideField() const { return m_side; }
    QString sizeText() const;

    // Runs the reactions of every quantity once, as whenever the window is
    // shown or becomes active.
    void recomputeAll();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Row {
        QSlider *slider = nullptr;
        TNumEdit *field = nullptr;
        QLabel *high = nullptr;
    };

    void addRow(Quantity quantity, QWidget *group, int minimum, int maximum, int tick,
                const QString &note);
    double value(Quantity quantity) const;
    void display(Quantity quantity, double value);
    void setMaximum(Quantity quantity, int maximum);
    void sliderMoved(Quantity quantity, int position);
    void fieldEdited(Quantity quantity);
    void areaLeft();
    void react(Quantity quantity);
    void turnoversOrVolumeChanged();
    void areaChanged();
    void pumpChanged();
    void colourSpeed();
    void updateMatSize();
    void sideEdited();

    std::array<Row, QuantityCount> m_rows{};
    QRadioButton *m_relatesToPump = nullptr;
    QRadioButton *m_relatesToSpeed = nullptr;
    TNumEdit *m_side = nullptr;
    QLineEdit *m_size = nullptr;
};

} // namespace korvane::ui
