#include "platform/openaction.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace korvane::platform {

bool openWithSystem(const QString &pathOrUrl) {
    if (pathOrUrl.trimmed().isEmpty())
        return false;
    // A scheme has at least two letters, so "C:/x" style paths stay paths.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const QUrl url = scheme.match(pathOrUrl).hasMatch()
                         ? QUrl(pathOrUrl, QUrl::TolerantMode)
                         : QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath());
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace korvane::platform
