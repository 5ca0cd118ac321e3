// The program's entry.
#include "app/ui/programrun.h"

int main(int argc, char **argv) {
    return korvane::ui::runProgram(argc, argv);
}
