#pragma once

#include "app/ui/editdialog.h"

#include <cstdint>
#include <functional>

class QLineEdit;

namespace korvane::ui {

class TNumEdit;

// "Kostenkonten bearbeiten": name, description and number of one account.
// The caller's check decides whether a number may be used; a refused
// number keeps the editor open with the message "Diese Kontonummer wird
// bereits verwendet!".
class TCostAccountForm : public TEditDialog {
    Q_OBJECT
public:
    struct Values {
        QString caption;
        QString comment;
        std::int32_t number = 0;
    };
    // numberFixed: the number is shown but cannot be changed.
    TCostAccountForm(const Values &values, bool numberFixed,
                     std::function<bool(std::int32_t number)> numberTaken,
                     QWidget *parent = nullptr);

    // The values after "Speichern".
    const Values &values() const { return m_values; }

    QLineEdit *captionEdit() const { return m_caption; }
    QLineEdit *commentEdit() const { return m_comment; }
    TNumEdit *numberEdit() const { return m_number; }

private:
    bool check();

    Values m_values;
    std::function<bool(std::int32_t)> m_numberTaken;
    QLineEdit *m_caption = nullptr;
    QLineEdit *m_comment = nullptr;
    TNumEdit *m_number = nullptr;
};

} // namespace korvane::ui
