/*
 * Tests the access rights page on a temporary program folder with a data subfolder, using a second
 * local account taken from the passwd database. The page shows offered local users on one side and
 * the users with access on the other, and grant and revoke buttons move users between them while
 * changing the folder's access control lists. The test checks list contents, button states, the
 * real access on the data folder, and that busy indicators from FakeUserDialogs are balanced even
 * when granting fails. It is skipped where the file system has no access lists or no second
 * account exists.
 */
#include "platform/accessrights.h"
#include "settings/ui/accessrightspage.h"
#include "support/fakeuserdialogs.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace korvane::ui {
namespace {

using test::FakeUserDialogs;

// Collects the visible item texts in order, so whole lists can be compared at once.
QStringList texts(const QListWidget *list) {
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}

class AccessRightsPage : public ::testing::Test {
protected:
    void SetUp() override {
        // The page works on a folder with a data subfolder, whose access is checked after each
        // button press.
        folder = dir.path() + QStringLiteral("/korvane4");
        QDir().mkpath(folder + QStringLiteral("/data"));
        if (!platform::accessListsSupported(folder))
            GTEST_SKIP() << "the file system keeps no access control lists";
        // Rewinds the passwd database; endpwent below closes it again after the first other
        // account has been found.
        setpwent();
        while (const passwd *entry = getpwent()) {
            // The effective user already owns the folder, so only a different account can show a
            // grant and a revoke.
            if (entry->pw_uid != geteuid()) {
                user = QString::fromLocal8Bit(entry->pw_name);
                break;
            }
        }
        endpwent();
        if (user.isEmpty())
            GTEST_SKIP() << "no second account in the passwd database";
        // The owner is listed on the access side from the start.
        owner = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);
    }

    QTemporaryDir dir;
    QString folder;
    QString user;
    QString owner;
    FakeUserDialogs dialogs;
};

TEST_F(AccessRightsPage, GrantAndRevokeThroughTheButtons) {
    TAccessRightsPage page(folder);
    // The first name is unknown to the system so that a failing grant can be tested with it at the
    // end.
    page.setLocalUsers({QStringLiteral("kein-solcher-benutzer-4711"), user});
    EXPECT_EQ(texts(page.localUserList()), (QStringList{"kein-solcher-benutzer-4711", user}));
    EXPECT_EQ(texts(page.accessUserList()), QStringList{owner});
    // Both buttons stay disabled until a row is selected on their side.
    EXPECT_FALSE(page.grantButton()->isEnabled());
    EXPECT_FALSE(page.revokeButton()->isEnabled());
    EXPECT_EQ(page.grantButton()->text(), QString::fromUtf8("Zugriff gewähren >"));
    EXPECT_EQ(page.revokeButton()->text(), QString::fromUtf8("< Zugriff entziehen"));

    page.localUserList()->setCurrentRow(1);
    ASSERT_TRUE(page.grantButton()->isEnabled());
    page.grantButton()->click();
    EXPECT_EQ(texts(page.accessUserList()), (QStringList{owner, user}));
    EXPECT_TRUE(platform::hasFullAccess(folder + QStringLiteral("/data"), user));
    // Granting runs under a busy indicator that has to be closed again, leaving depth 0, with no
    // message shown.
    EXPECT_GE(dialogs.busyBegun(), 1);
    EXPECT_EQ(dialogs.busyDepth(), 0);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // The owner's access is no entry of its own: it cannot be taken away.
    page.accessUserList()->setCurrentRow(0);
    // Row 0 is the owner, so revoke is disabled there and only the granted user at row 1 can be
    // removed.
    EXPECT_FALSE(page.revokeButton()->isEnabled());
    page.accessUserList()->setCurrentRow(1);
    ASSERT_TRUE(page.revokeButton()->isEnabled());
    page.revokeButton()->click();
    EXPECT_EQ(texts(page.accessUserList()), QStringList{owner});
    EXPECT_FALSE(platform::hasFullAccess(folder + QStringLiteral("/data"), user));
    // After revoking, nothing is selected on the access side, so the button disables itself.
    EXPECT_FALSE(page.revokeButton()->isEnabled());
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // A user the system does not know.
    page.localUserList()->setCurrentRow(0);
    page.grantButton()->click();
    // Granting to an unknown user shows one error message, leaves the access list as it was, and
    // still closes the busy indicator.
    EXPECT_EQ(dialogs.texts(), QStringList{"Either the Username is invalid or a path was not "
                                           "available. Could not set permissions!"});
    EXPECT_EQ(texts(page.accessUserList()), QStringList{owner});
    EXPECT_EQ(dialogs.busyDepth(), 0);
}

} // namespace
} // namespace korvane::ui
