#include "platform/installationfolder.h"

#include "support/testenvironment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using korvane::platform::installationFolder;

TEST(InstallationFolder, ExecutableFolderUnlessKorvaneHomeIsSet) {
    {
        korvane::test::TempInstallation installation;
        EXPECT_EQ(installationFolder(), installation.folder());
        // A value without the final slash and with redundant parts is cleaned.
        qputenv("KORVANE_HOME",
                QFile::encodeName(installation.folder() + QStringLiteral("data/..")));
        EXPECT_EQ(installationFolder(), installation.folder());
    }
    EXPECT_EQ(installationFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}
