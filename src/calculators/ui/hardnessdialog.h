#pragma once

#include <QDialog>

class QLabel;

namespace korvane {
class TSettings;
}

namespace korvane::ui {

class TNumEdit;

// "Wasserhärte und Leitwert-Rechner": how much tap and osmosis water to mix
// for a wanted hardness, and in a second group for a wanted conductivity.
class THardnessForm : public QDialog {
    Q_OBJECT
public:
    explicit THardnessForm(const TSettings &units, QWidget *parent = nullptr);

    // The fields and result lines of one group.
    struct Group {
        TNumEdit *tap = nullptr;
        TNumEdit *osmosis = nullptr;
        TNumEdit *amount = nullptr;
        TNumEdit *target = nullptr;
        QLabel *ratio = nullptr;
        QLabel *tapAmount = nullptr;
        QLabel *osmosisAmount = nullptr;
        QList<QLabel *> hints;
    };
    const Group &hardness() const { return m_hardness; }
    const Group &conductivity() const { return m_conductivity; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeGroup(Group &group, const QString &title, const QStringList &captions,
                       const QString &valueUnit, const double (&start)[4],
                       const QStringList &hints);
    // hardnessValues: the values are hardness in the unit of the settings.
    void compute(Group &group, bool hardnessValues);

    const TSettings &m_units;
    Group m_hardness;
    Group m_conductivity;
};

} // namespace korvane::ui
