#include "platform/openaction.h"
#include "support/urlrecorder.h"

#include <QDesktopServices>
#include <QDir>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using korvane::test::UrlRecorder;

} // namespace

TEST(OpenAction, HandsPathsAndAddressesToTheDesktop) {
    UrlRecorder recorder;
    for (const char *scheme : {"file", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");

    using korvane::platform::openWithSystem;
    EXPECT_TRUE(openWithSystem(QStringLiteral("/tmp/Mein Aquarium.kvn")));
    EXPECT_TRUE(openWithSystem(QStringLiteral("hilfe/index.html")));
    EXPECT_TRUE(openWithSystem(QStringLiteral("https://www.example.org/download/a b.txt")));
    EXPECT_TRUE(openWithSystem(QStringLiteral("mailto:info@example.org")));
    EXPECT_FALSE(openWithSystem(QStringLiteral("  ")));

    for (const char *scheme : {"file", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));

    ASSERT_EQ(recorder.urls.size(), 4);
    EXPECT_EQ(recorder.urls[0], QUrl::fromLocalFile(QStringLiteral("/tmp/Mein Aquarium.kvn")));
    EXPECT_EQ(recorder.urls[1].toLocalFile(),
              QDir::current().absoluteFilePath(QStringLiteral("hilfe/index.html")));
    EXPECT_EQ(recorder.urls[2].scheme(), QStringLiteral("https"));
    EXPECT_EQ(recorder.urls[2].path(), QStringLiteral("/download/a b.txt"));
    EXPECT_EQ(recorder.urls[3].toString(), QStringLiteral("mailto:info@example.org"));
}
