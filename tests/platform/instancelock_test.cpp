#include "platform/instancelock.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using korvane::platform::InstanceLock;

TEST(InstanceLock, OnlyOneHolderPerName) {
    InstanceLock first(QStringLiteral("XYZ-test-a"));
    InstanceLock second(QStringLiteral("XYZ-test-a"));
    InstanceLock otherName(QStringLiteral("XYZ-test-b"));
    ASSERT_TRUE(first.tryLock());
    EXPECT_TRUE(first.tryLock()); // holding it already
    EXPECT_FALSE(second.tryLock());
    EXPECT_FALSE(second.isLocked());
    EXPECT_TRUE(otherName.tryLock());
    EXPECT_TRUE(QFileInfo::exists(InstanceLock::fileFor(QStringLiteral("XYZ-test-a"))));
    EXPECT_TRUE(InstanceLock::fileFor(QStringLiteral("XYZ-test-a"))
                    .startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/')));

    first.unlock();
    EXPECT_TRUE(second.tryLock());
}

TEST(InstanceLock, ReleasedWhenTheHolderGoes) {
    {
        InstanceLock holder(QStringLiteral("XYZ-test-c"));
        ASSERT_TRUE(holder.tryLock());
    }
    InstanceLock next(QStringLiteral("XYZ-test-c"));
    EXPECT_TRUE(next.tryLock());
}

TEST(InstanceLock, AnOldLockOfALiveHolderIsNeverTaken) {
    InstanceLock first(QStringLiteral("XYZ-test-d"));
    ASSERT_TRUE(first.tryLock());
    QFile file(InstanceLock::fileFor(QStringLiteral("XYZ-test-d")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                 QFileDevice::FileModificationTime));
    file.close();
    InstanceLock second(QStringLiteral("XYZ-test-d"));
    EXPECT_FALSE(second.tryLock());
}

TEST(InstanceLock, ALockLeftByADeadProcessIsTakenOver) {
    const QString name = QStringLiteral("XYZ-test-e");
    const QString fileName = InstanceLock::fileFor(name);
    // The lock file content of this process with the id of one that has ended.
    QByteArray content;
    {
        InstanceLock probe(name);
        ASSERT_TRUE(probe.tryLock());
        QFile f(fileName);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        content = f.readAll();
    }
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 deadPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const qsizetype eol = content.indexOf('\n');
    ASSERT_GT(eol, 0);
    content = QByteArray::number(deadPid) + content.mid(eol);
    {
        QFile f(fileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    InstanceLock next(name);
    EXPECT_TRUE(next.tryLock());
}
