#pragma once

#include <QString>

namespace korvane {

// A fresh name for a safety copy in folder (ending in "/"): the current day
// number times 100000 without decimals, a random number 0..9998 and ".TMP".
// Never the name of a file that exists.
QString safetyCopyName(const QString &folder);

} // namespace korvane
