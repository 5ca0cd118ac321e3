#include "common/userdialogs.h"

#include <cstdio>

namespace korvane {

QString UserDialogs::WaterValuesQuestion::plainText() const {
    QString result = text + QLatin1Char('\n') + speciesLabel + speciesName + QLatin1Char('\n');
    result += QLatin1Char('\t') + aquariumHeader + QLatin1Char('\t') + speciesHeader;
    for (const WaterValueRow &row : rows) {
        result += QLatin1Char('\n') + row.label + QLatin1Char('\t') + row.aquarium;
        if (!row.species.isEmpty())
            result += QLatin1Char('\t') + row.species;
        if (row.mark == WaterValueRow::Mark::Deviates)
            result += QLatin1String(" (!)");
    }
    return result + QLatin1Char('\n') + question;
}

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
