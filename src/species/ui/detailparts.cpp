/*
 * Provides the building blocks of the species detail panels: factories for read-only or editable
 * fields and text tabs, and ShownTexts, which records each field's text when filled and later
 * chooses per field between the edited text and the original value.
 */
#include "species/ui/detailparts.h"

#include "app/ui/numedit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace korvane::ui {

void ShownTexts::remember(const QLineEdit *edit) {
    m_shown.insert(edit, edit->text());
}

void ShownTexts::remember(const QPlainTextEdit *edit) {
    m_shown.insert(edit, edit->toPlainText());
}

bool ShownTexts::edited(const QLineEdit *edit) const {
    // A field never remembered compares against an empty string, so any text in it counts as
    // edited.
    return edit->text() != m_shown.value(edit);
}

QString ShownTexts::kept(const QLineEdit *edit, const QString &original) const {
    return edited(edit) ? edit->text() : original;
}

QString ShownTexts::kept(const QPlainTextEdit *edit, const QString &original) const {
    const QString now = edit->toPlainText();
    // remember has to run after the field is filled, otherwise the filled text counts as an edit.
    return now == m_shown.value(edit) ? original : now;
}

QLineEdit *MakeLineField(bool editable, QWidget *parent) {
    auto *edit = new QLineEdit(parent);
    edit->setReadOnly(!editable);
    return edit;
}

TNumEdit *MakeWholeNumberField(bool editable, QWidget *parent) {
    auto *edit = new TNumEdit(parent);
    edit->setIsInt(true);
    edit->setReadOnly(!editable);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(50);
    edit->setMaximumWidth(70);
    return edit;
}

QList<QPlainTextEdit *> MakeTextTabs(QTabWidget &tabs, const QStringList &captions, bool editable) {
    QList<QPlainTextEdit *> fields;
    for (const QString &caption : captions) {
        auto *edit = new QPlainTextEdit(&tabs);
        edit->setReadOnly(!editable);
        // Tab moves focus instead of inserting a tab character, so the keyboard can leave the
        // text.
        edit->setTabChangesFocus(true);
        tabs.addTab(edit, caption);
        fields << edit;
    }
    return fields;
}

} // namespace korvane::ui
