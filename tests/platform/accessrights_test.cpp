#include "platform/accessrights.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvane {
namespace {

// Some other account of the passwd database than the running one.
const passwd *otherAccount() {
    setpwent();
    const passwd *found = nullptr;
    while (const passwd *entry = getpwent()) {
        if (entry->pw_uid != geteuid()) {
            found = entry;
            break;
        }
    }
    endpwent();
    return found;
}

// Runs the check as the user in a child process; true when it succeeds.
template <class Check> bool asUser(uid_t uid, gid_t gid, Check check) {
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool canWrite(const QByteArray &file) {
    const int fd = open(file.constData(), O_WRONLY | O_APPEND);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

bool canCreate(const QByteArray &file) {
    const int fd = open(file.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

class AccessRights : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        if (!platform::accessListsSupported(dir.path()))
            GTEST_SKIP() << "the file system of " << dir.path().toStdString()
                         << " keeps no access control lists";
        const passwd *other = otherAccount();
        if (!other)
            GTEST_SKIP() << "no second account in the passwd database";
        user = QString::fromLocal8Bit(other->pw_name);
        uid = other->pw_uid;
        gid = other->pw_gid;
        owner = QString::fromLocal8Bit(getpwuid(geteuid())->pw_name);

        folder = dir.path() + QStringLiteral("/korvane4");
        QDir().mkpath(folder + QStringLiteral("/data/sub"));
        test::writeFileBytes(folder + QStringLiteral("/data/korvane.cfg"), "settings");
        test::writeFileBytes(folder + QStringLiteral("/registry-machine.ini"), "[Software]\n");
        QFile::setPermissions(folder + QStringLiteral("/data/korvane.cfg"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // A link inside the folder to a file outside it.
        test::writeFileBytes(dir.path() + QStringLiteral("/outside.txt"), "fremd");
        ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/outside.txt"),
                                folder + QStringLiteral("/link.txt")));
    }

    QString path(const char *relative) const { return folder + u'/' + QLatin1String(relative); }
    QByteArray native(const char *relative) const { return QFile::encodeName(path(relative)); }

    QTemporaryDir dir;
    QString folder;
    QString user;
    QString owner;
    uid_t uid = 0;
    gid_t gid = 0;
};

TEST_F(AccessRights, GrantReachesEveryFileAndIsInheritedRevokeTakesItAway) {
    const char *existing[] = {"", "data", "data/sub", "data/korvane.cfg", "registry-machine.ini"};

    const auto granted = platform::grantFullAccess(folder, user);
    ASSERT_TRUE(granted.ok) << granted.error.toStdString();
    EXPECT_EQ(platform::accessUsers(folder), (QStringList{owner, user}));
    for (const char *relative : existing)
        EXPECT_TRUE(platform::hasFullAccess(path(relative), user)) << relative;
    EXPECT_FALSE(platform::hasFullAccess(dir.path() + QStringLiteral("/outside.txt"), user))
        << "a link was followed out of the folder";

    // Created later: files and folders inherit the entry.
    test::writeFileBytes(path("data/sub/neu.kvn"), "neu");
    QDir().mkpath(path("data/sub/tiefer"));
    EXPECT_TRUE(platform::hasFullAccess(path("data/sub/neu.kvn"), user));
    EXPECT_TRUE(platform::hasFullAccess(path("data/sub/tiefer"), user));
    // Granting twice keeps one entry.
    ASSERT_TRUE(platform::grantFullAccess(folder, user).ok);
    EXPECT_EQ(platform::accessUsers(folder), (QStringList{owner, user}));

    const auto revoked = platform::revokeAccess(folder, user);
    ASSERT_TRUE(revoked.ok) << revoked.error.toStdString();
    EXPECT_EQ(platform::accessUsers(folder), QStringList{owner});
    for (const char *relative : {"", "data", "data/korvane.cfg", "data/sub/neu.kvn",
                                 "data/sub/tiefer", "registry-machine.ini"})
        EXPECT_FALSE(platform::hasFullAccess(path(relative), user)) << relative;
    test::writeFileBytes(path("data/danach.kvn"), "danach");
    EXPECT_FALSE(platform::hasFullAccess(path("data/danach.kvn"), user));
}

TEST_F(AccessRights, TheUserCanReallyWorkInTheFolderOnlyWhileGranted) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can act as another user";
    // The temporary folder around the program folder must be passable.
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
    const QByteArray settings = native("data/korvane.cfg");
    const QByteArray registry = native("registry-machine.ini");
    const QByteArray created = native("data/sub/vom-benutzer.kvn");
    auto works = [&] {
        return asUser(uid, gid, [&] {
            return canWrite(settings) && canWrite(registry) && canCreate(created);
        });
    };
    EXPECT_FALSE(works());
    ASSERT_TRUE(platform::grantFullAccess(folder, user).ok);
    EXPECT_TRUE(works());
    ASSERT_TRUE(platform::revokeAccess(folder, user).ok);
    QFile::remove(path("data/sub/vom-benutzer.kvn"));
    EXPECT_FALSE(works());
}

TEST_F(AccessRights, RefusedChangesLeaveTheFolderAlone) {
    struct Case {
        const char *what;
        QString folder;
        QString user;
    };
    const Case cases[] = {
        {"unknown user", folder, QStringLiteral("kein-solcher-benutzer-4711")},
        {"empty user", folder, QString()},
        {"missing folder", folder + QStringLiteral("/fehlt"), user},
        {"a file instead of a folder", path("data/korvane.cfg"), user},
    };
    for (const Case &c : cases) {
        const auto granted = platform::grantFullAccess(c.folder, c.user);
        EXPECT_FALSE(granted.ok) << c.what;
        EXPECT_FALSE(granted.error.isEmpty()) << c.what;
        EXPECT_FALSE(platform::revokeAccess(c.folder, c.user).ok) << c.what;
        EXPECT_EQ(platform::accessUsers(folder), QStringList{owner}) << c.what;
    }
}

} // namespace
} // namespace korvane
