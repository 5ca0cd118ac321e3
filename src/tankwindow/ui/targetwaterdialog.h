#pragma once

#include <QDialog>

class QTableWidget;

namespace korvane {
class TTank;
}

namespace korvane::ui {

// "Sollwasserwerte": the keeping range of pH, temperature, KH and GH that
// all stocked fish and invertebrates of a tank have in common, with the
// species that leave nothing in common.
class TTargetWaterDialog : public QDialog {
    Q_OBJECT
public:
    explicit TTargetWaterDialog(const TTank &tank, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }

private:
    QTableWidget *m_table = nullptr;
};

} // namespace korvane::ui
