#pragma once

#include "calculators/tankvolume.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QLabel;
class QStackedWidget;

namespace korvane {
class TSettings;
}

namespace korvane::ui {

class TNumEdit;

// "Volumen": the content of a tank of one of three shapes from its
// dimensions, its height and the height of its substrate, all in the length
// unit of the settings. Shows the gross and the net content in their volume
// unit; the net content is the window's result.
class TTankVolumeForm : public QDialog {
    Q_OBJECT
public:
    explicit TTankVolumeForm(const TSettings &units, QWidget *parent = nullptr);

    TankShape shape() const;
    void setShape(TankShape shape);
    // The three dimension fields of a shape (the rectangle has two).
    TNumEdit *dimensionField(TankShape shape, int index) const;
    TNumEdit *heightField() const { return m_height; }
    TNumEdit *substrateField() const { return m_substrate; }
    QString grossText() const;
    QString netText() const;
    // The net content in litres, as last computed.
    double netLitres() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fieldChanged(TNumEdit *field);
    void compute();

    const TSettings &m_units;
    QButtonGroup *m_shapes = nullptr;
    QStackedWidget *m_groups = nullptr;
    std::array<std::array<TNumEdit *, 3>, 3> m_dimensions{};
    TNumEdit *m_height = nullptr;
    TNumEdit *m_substrate = nullptr;
    QLabel *m_gross = nullptr;
    QLabel *m_net = nullptr;
    TankVolumes m_volumes;
    bool m_shown = false;
};

} // namespace korvane::ui
