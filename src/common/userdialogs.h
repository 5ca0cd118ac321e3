#pragma once

#include <QList>
#include <QString>

namespace korvane {

// Everything the core has to show to the user or ask goes through this
// interface; the UI answers with message boxes, tests with a scripted fake.
class UserDialogs {
public:
    enum class Answer { Ok, Yes, No, Cancel };
    // YesCancel: a confirmation whose refusal cancels the whole command.
    enum class Buttons { YesNo, YesNoCancel, YesCancel };

    struct Question {
        QString text;
        Buttons buttons = Buttons::YesNo;
        Answer defaultAnswer = Answer::Yes;
        // The answer given when the user closes the box or presses Escape:
        // "No" for Yes/No questions, "Cancel" for the others.
        Answer escapeAnswer() const {
            return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
        }
    };

    // The comparison of a tank's last water values with the keeping ranges
    // of a species, asked before the species is put into the tank. The UI
    // draws it as a table with a symbol per row.
    struct WaterValueRow {
        enum class Mark { None, Fits, Deviates };
        QString label;    // name of the value ("pH", "Temperatur", ...)
        QString aquarium; // the tank's value, or why there is none
        QString species;  // the species' range, or empty
        Mark mark = Mark::None;
    };
    struct WaterValuesQuestion {
        QString caption;
        QString text;
        QString speciesLabel;
        QString speciesName;
        QString aquariumHeader;
        QString speciesHeader;
        QList<WaterValueRow> rows;
        QString question;
        QString yesText;
        QString noText; // the default and the cancel button
        // The whole question as plain text (for consoles and logs).
        QString plainText() const;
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

    // Yes or No. Without a drawing of its own, the table is asked as a plain
    // Yes/No question whose default is No.
    virtual Answer askWaterValues(const WaterValuesQuestion &question) {
        return ask(Question{question.plainText(), Buttons::YesNo, Answer::No});
    }

    // A progress window with a growing log (shown while an aquarium is
    // saved, with the busy cursor); nothing by default.
    virtual void beginProgress(const QString &caption) { (void)caption; }
    virtual void progressLine(const QString &line) { (void)line; }
    virtual void endProgress() {}

    // The busy cursor of a long operation; calls nest, every beginBusy is
    // matched by one endBusy. Nothing by default.
    virtual void beginBusy() {}
    virtual void endBusy() {}
};

// The dialogs of this process. Until the UI installs its own, every message
// goes to standard error and every question takes its escape answer, so that
// headless tools never block.
UserDialogs &userDialogs();
// Installs dialogs (not owned); nullptr restores the headless default.
void setUserDialogs(UserDialogs *dialogs);

// Shows the busy cursor of the current dialogs for its lifetime.
class BusyScope {
public:
    BusyScope() : m_dialogs(userDialogs()) { m_dialogs.beginBusy(); }
    ~BusyScope() { m_dialogs.endBusy(); }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    UserDialogs &m_dialogs;
};

} // namespace korvane
