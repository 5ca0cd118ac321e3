/*
 * Checks reading and writing of the two mapping tables, one for old accounts and one for own
 * events. Each table case writes its content into a fresh temporary installation, or writes no
 * file at all to test the missing case. It then reads the table back and compares both the result
 * code and the whole table, which the expectations give at its full size.
 */
#include "app/installation.h"
#include "legacy/oldmappings.h"
#include "support/testenvironment.h"

#include <gtest/gtest.h>

namespace korvane::test {
namespace {

// The table as expected: the given first entries, the rest `rest`.
QList<int> table(QList<int> first, int size, int rest) {
    // Pads with rest up to size, e.g. table({3, -1, 0}, 5, 7) gives {3, -1, 0, 7, 7}.
    while (first.size() < size)
        first.append(rest);
    return first;
}

TEST(OldMappings, AccountTable) {
    QByteArray manyLines;
    // 250 lines are more than the table holds; only the first OldAccountTableSize of them are
    // expected, each i % 7.
    for (int i = 0; i < 250; ++i)
        manyLines += QByteArray::number(i % 7) + "\r\n";
    QList<int> manyExpected;
    for (int i = 0; i < OldAccountTableSize; ++i)
        manyExpected.append(i % 7);
    // An account line that is not a number, or an empty line, makes the result Damaged; the
    // entries before it are kept and the rest stay OldAccountUnset.
    const struct {
        const char *name;
        QByteArray content; // null: no file
        OldMappingResult result;
        QList<int> table;
    } cases[] = {
        {"three lines", "3\r\n-1\r\n0\r\n", OldMappingResult::Read,
         table({3, -1, 0}, OldAccountTableSize, OldAccountUnset)},
        {"no line end at the last line", "4\n5", OldMappingResult::Read,
         table({4, 5}, OldAccountTableSize, OldAccountUnset)},
        {"lines beyond the table", manyLines, OldMappingResult::Read, manyExpected},
        {"a line that is no number", "1\r\nzwei\r\n3\r\n", OldMappingResult::Damaged,
         table({1}, OldAccountTableSize, OldAccountUnset)},
        {"an empty line", "1\r\n\r\n3\r\n", OldMappingResult::Damaged,
         table({1}, OldAccountTableSize, OldAccountUnset)},
        {"no file", QByteArray(), OldMappingResult::Missing,
         table({}, OldAccountTableSize, OldAccountUnset)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempInstallation installation;
        const QString file = installation.path("oldacc.dat");
        // A null content writes no file, which must give Missing.
        if (!c.content.isNull())
            writeFileBytes(file, c.content);
        // Starts non-empty, so the check shows that the reader replaces the list instead of
        // appending to it.
        QList<int> read{99};
        EXPECT_EQ(ReadOldAccounts(file, read), c.result);
        EXPECT_EQ(read, c.table);
    }
}

TEST(OldMappings, OwnEventTable) {
    // Own events are read more leniently: a line that is not a number becomes -1, missing lines
    // become -1, and the result is still Read.
    const struct {
        const char *name;
        QByteArray content; // null: no file
        OldMappingResult result;
        QList<int> table;
    } cases[] = {
        {"eleven lines",
         "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n",
         OldMappingResult::Read,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"no number and missing lines", "5\r\nx\r\n7\r\n", OldMappingResult::Read,
         table({5, -1, 7}, OldOwnEventCount, -1)},
        {"no file", QByteArray(), OldMappingResult::Missing, table({}, OldOwnEventCount, -1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempInstallation installation;
        const QString file = installation.path("oldevnt.dat");
        if (!c.content.isNull())
            writeFileBytes(file, c.content);
        QList<int> read;
        EXPECT_EQ(ReadOldEvents(file, read), c.result);
        EXPECT_EQ(read, c.table);
    }
}

TEST(OldMappings, WrittenLinesAreReadBack) {
    TempInstallation installation;
    // setupPaths() makes the mapping file names point into this installation, as the two checks
    // below confirm.
    installation::setupPaths();
    EXPECT_EQ(OldAccountsFileName(), installation.path("oldacc.dat"));
    EXPECT_EQ(OldEventsFileName(), installation.path("oldevnt.dat"));
    ASSERT_TRUE(WriteOldMapping(OldAccountsFileName(), {2, -1, 0}));
    // Each value is written on its own line ending in CRLF, so it reads back as the same table.
    EXPECT_EQ(fileBytes(OldAccountsFileName()), "2\r\n-1\r\n0\r\n");
    QList<int> accounts;
    EXPECT_EQ(ReadOldAccounts(OldAccountsFileName(), accounts), OldMappingResult::Read);
    EXPECT_EQ(accounts, table({2, -1, 0}, OldAccountTableSize, OldAccountUnset));

    QString error;
    // Writing into a folder that does not exist fails and fills in the error text.
    EXPECT_FALSE(WriteOldMapping(installation.path("kein/Ordner/oldevnt.dat"), {1}, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace korvane::test
