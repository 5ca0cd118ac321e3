#include "app/ui/unitchoicedialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korvane::ui {

UnitChoiceDialog::UnitChoiceDialog(QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Einheiten"));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(tr("Damit Korvane 4 die Werte korrekt anzeigt sollten jetzt noch die "
                               "Maßeinheiten eingestellt werden:"),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);

    auto *box = new QGroupBox(tr("Bitte wählen Sie die Einheiten aus die Sie verwenden:"), this);
    auto *boxLayout = new QVBoxLayout(box);
    m_group = new QButtonGroup(this);
    const char *entries[] = {QT_TR_NOOP("Metrisch (Meter, cm, Liter, °C)"),
                             QT_TR_NOOP("Imperial (Foot, Inch, British Gallon, °F)"),
                             QT_TR_NOOP("U.S. (Foot, Inch, U.S. Gallon, °F)")};
    for (int i = 0; i < 3; ++i) {
        auto *radio = new QRadioButton(tr(entries[i]), box);
        m_group->addButton(radio, i);
        boxLayout->addWidget(radio);
    }
    m_group->button(0)->setChecked(true);
    layout->addWidget(box);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

UnitSystem UnitChoiceDialog::choice() const {
    return static_cast<UnitSystem>(m_group->checkedId());
}

void UnitChoiceDialog::setChoice(UnitSystem system) {
    m_group->button(static_cast<int>(system))->setChecked(true);
}

void runUnitChoiceOnFirstStart() {
    if (!unitChoicePending())
        return;
    UnitChoiceDialog dialog;
    if (dialog.exec() == QDialog::Accepted)
        completeUnitChoice(dialog.choice());
}

} // namespace korvane::ui
