#pragma once

#include <functional>

namespace korvane::ui {

class TMainForm;

// The whole life of the program: establishes the installation, the program
// settings and schedule, shows the application window, runs its start-up
// steps (command line, last files) and the event loop until it ends.
// Returns the exit code. `started`, when given, is called once the start-up
// steps have run, with the window shown; the benchmark of the start uses it.
int runProgram(int &argc, char **argv, const std::function<void(TMainForm &)> &started = {});

} // namespace korvane::ui
