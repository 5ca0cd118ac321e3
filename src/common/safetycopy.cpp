#include "common/safetycopy.h"

#include "common/daynumber.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace korvane {

QString safetyCopyName(const QString &folder) {
    for (;;) {
        const QString name =
            folder + QString::number(currentDayNumber() * 100000.0, 'f', 0) +
            QString::number(QRandomGenerator::global()->bounded(9999)) + QStringLiteral(".TMP");
        if (!QFileInfo::exists(name))
            return name;
    }
}

} // namespace korvane
