#pragma once

#include "common/userdialogs.h"

namespace korvane::bench {

// Messages would mean a benchmark measured a failure (a save refused, a file
// not loaded): they are answered "No" and counted, so a run can check that
// none came.
class CountingDialogs final : public UserDialogs {
public:
    void inform(const QString &) override { ++messages; }
    void warn(const QString &) override { ++messages; }
    Answer ask(const Question &) override {
        ++messages;
        return Answer::No;
    }
    int messages = 0;
};

} // namespace korvane::bench
