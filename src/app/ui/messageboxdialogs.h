#pragma once

#include "common/userdialogs.h"

#include <QPointer>
#include <QWidget>

class QMessageBox;

namespace korvane::ui {

// UserDialogs answered with modal message boxes in German: messages with an
// "OK" button, questions with "&Ja", "&Nein" and (where asked for)
// "Abbrechen". The box is titled with the application's display name and
// sits over the given parent, or over the active window when there is none.
// Closing a question with Escape or the title bar gives its escape answer.
class MessageBoxDialogs final : public UserDialogs {
public:
    explicit MessageBoxDialogs(QWidget *parent = nullptr);

    using UserDialogs::ask;
    void inform(const QString &text) override;
    void warn(const QString &text) override;
    Answer ask(const Question &question) override;

    // Builds the box for a question without showing it (for callers that
    // need to show it themselves, and for tests).
    QMessageBox *createQuestionBox(const Question &question, QWidget *parent) const;

private:
    void message(const QString &text, bool warning);
    QWidget *parentWidget() const;

    QPointer<QWidget> m_parent;
};

} // namespace korvane::ui
