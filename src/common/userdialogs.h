#pragma once

#include <QString>

namespace korvane {

// Everything the core has to show to the user or ask goes through this
// interface; the UI answers with message boxes, tests with a scripted fake.
class UserDialogs {
public:
    enum class Answer { Ok, Yes, No, Cancel };
    enum class Buttons { YesNo, YesNoCancel };

    struct Question {
        QString text;
        Buttons buttons = Buttons::YesNo;
        Answer defaultAnswer = Answer::Yes;
        // The answer given when the user closes the box or presses Escape:
        // "No" for Yes/No questions, "Cancel" for Yes/No/Cancel.
        Answer escapeAnswer() const {
            return buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No;
        }
    };

    virtual ~UserDialogs() = default;

    // A plain message with an OK button.
    virtual void inform(const QString &text) = 0;
    // A warning with an OK button.
    virtual void warn(const QString &text) = 0;
    virtual Answer ask(const Question &question) = 0;

    Answer ask(const QString &text, Buttons buttons = Buttons::YesNo,
               Answer defaultAnswer = Answer::Yes) {
        return ask(Question{text, buttons, defaultAnswer});
    }
};

// The dialogs of this process. Until the UI installs its own, every message
// goes to standard error and every question takes its escape answer, so that
// headless tools never block.
UserDialogs &userDialogs();
// Installs dialogs (not owned); nullptr restores the headless default.
void setUserDialogs(UserDialogs *dialogs);

} // namespace korvane
