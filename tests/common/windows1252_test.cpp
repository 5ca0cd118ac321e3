#include "common/windows1252.h"

#include <gtest/gtest.h>

using namespace korvane;

TEST(Windows1252, ConvertsBothWays) {
    struct Case {
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral("Wasserwechsel"), "Wasserwechsel"},
        {QStringLiteral("Größe €"), "Gr\xF6\xDF" "e \x80"},
        {QStringLiteral("\u201EZitat\u201C"), "\x84Zitat\x93"},
        {QString(), QByteArray()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(toWindows1252(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(fromWindows1252(c.bytes), c.text) << c.text.toStdString();
    }
}

TEST(Windows1252, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(toWindows1252(QStringLiteral("a\u0416b\U0001F41Fc")), QByteArray("a?b?c"));
}

TEST(Windows1252, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}
