/*
 * Edits a cost account's caption, comment and number in a TEditDialog. The store callback copies
 * caption and comment into m_values. The number is written only by check(), which is passed to
 * addButtonRow as the second callback and asks the caller's numberTaken predicate whether the
 * number is already in use. Callers read the result through values() after the dialog was
 * accepted.
 */
#include "settings/ui/costaccountform.h"

#include "app/ui/numedit.h"
#include "common/rounding.h"
#include "common/userdialogs.h"
#include "help/helpcontexts.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvane::ui {

TCostAccountForm::TCostAccountForm(const Values &values, bool numberFixed,
                                   std::function<bool(std::int32_t)> numberTaken, QWidget *parent)
    : TEditDialog(parent), m_values(values), m_numberTaken(std::move(numberTaken)) {
    setWindowTitle(tr("Kostenkonten bearbeiten"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_caption = new QLineEdit(values.caption, this);
    m_comment = new QLineEdit(values.comment, this);
    m_number = new TNumEdit(this);
    m_number->setIsInt(true);
    m_number->setNumber(values.number);
    // With numberFixed the field is only disabled. check() still runs on the unchanged number, so
    // the caller's predicate decides about it as well.
    m_number->setEnabled(!numberFixed);
    form->addRow(tr("Kontoname"), m_caption);
    form->addRow(tr("Beschreibung"), m_comment);
    form->addRow(tr("Kontonummer"), m_number);
    layout->addLayout(form);
    addButtonRow(
        layout, {tr("Speichern"), tr("Abbrechen"), tr("Hilfe")},
        [this] {
            m_values.caption = m_caption->text();
            m_values.comment = m_comment->text();
        },
        [this] { return check(); });
    setHelpContext(help::Context::SettingsAccounts);
    resize(360, sizeHint().height());
}

bool TCostAccountForm::check() {
    // The editor yields a floating value that is rounded half to even: 12.5 becomes 12 and 13.5
    // becomes 14.
    const auto number = static_cast<std::int32_t>(roundHalfEvenToInt(m_number->Number()));
    // An empty predicate accepts every number. A refused number returns false, which keeps the
    // editor open.
    if (m_numberTaken && m_numberTaken(number)) {
        userDialogs().warn(tr("Diese Kontonummer wird bereits verwendet!"));
        return false;
    }
    // Reached only after the check passed, so a refused number never overwrites the number held in
    // m_values.
    m_values.number = number;
    return true;
}

} // namespace korvane::ui
