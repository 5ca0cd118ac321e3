#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace korvane {
class TSettings;
}

namespace korvane::ui {

// "Kostenkonto bestimmen": picks one of the settings' accounts for a
// record whose account is unknown. "Konto übernehmen" accepts the chosen
// account, "Sonstiges Konto" refuses.
class TCostAccountPicker : public QDialog {
    Q_OBJECT
public:
    explicit TCostAccountPicker(const TSettings &settings, QWidget *parent = nullptr);

    // The number of the chosen account; nullopt when the list is empty.
    std::optional<std::int32_t> chosenAccount() const;

    QComboBox *accountBox() const { return m_accounts; }
    QPushButton *takeButton() const { return m_take; }
    QPushButton *otherButton() const { return m_other; }

private:
    QComboBox *m_accounts = nullptr;
    QPushButton *m_take = nullptr;
    QPushButton *m_other = nullptr;
};

// Runs the picker; the chosen account's number, or nullopt for "Sonstiges
// Konto" (and when there is no account at all).
std::optional<std::int32_t> ChooseCostAccount(const TSettings &settings, QWidget *parent = nullptr);

// "Messwerteinstellung zuordnen": names a measured value and lets the user
// pick its kind among the built-in kinds.
class TMeasurementKindPicker : public QDialog {
    Q_OBJECT
public:
    explicit TMeasurementKindPicker(const QString &valueName, QWidget *parent = nullptr);

    std::int32_t chosenKind() const;

    QLineEdit *nameField() const { return m_name; }
    QComboBox *kindBox() const { return m_kinds; }
    QPushButton *okButton() const { return m_ok; }

private:
    QLineEdit *m_name = nullptr;
    QComboBox *m_kinds = nullptr;
    QPushButton *m_ok = nullptr;
};

// Runs the picker and returns the chosen kind (the first kind when the
// dialog is closed otherwise).
std::int32_t ChooseMeasurementKind(const QString &valueName, QWidget *parent = nullptr);

} // namespace korvane::ui
