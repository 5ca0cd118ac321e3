#include "app/processvalues.h"

namespace korvane {

ProcessValues &processValues() {
    static ProcessValues values;
    return values;
}

} // namespace korvane
