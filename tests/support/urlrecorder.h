#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace korvane::test {

// Stands in for the system's "open" action: registered as the URL handler of
// a scheme (QDesktopServices::setUrlHandler), it keeps every address it is
// asked to open instead of starting a program.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace korvane::test
