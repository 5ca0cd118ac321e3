#include "common/userdialogs.h"

#include <cstdio>

namespace korvane {

namespace {

class ConsoleDialogs final : public UserDialogs {
public:
    void inform(const QString &text) override { print(text); }
    void warn(const QString &text) override { print(text); }
    Answer ask(const Question &question) override {
        print(question.text);
        return question.escapeAnswer();
    }

private:
    static void print(const QString &text) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
};

ConsoleDialogs consoleDialogs;
UserDialogs *current = &consoleDialogs;

} // namespace

UserDialogs &userDialogs() { return *current; }

void setUserDialogs(UserDialogs *dialogs) { current = dialogs ? dialogs : &consoleDialogs; }

} // namespace korvane
