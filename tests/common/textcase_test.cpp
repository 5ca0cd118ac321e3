#include "common/textcase.h"

#include <gtest/gtest.h>

using namespace korvane;

TEST(TextCase, UpperCasesOnlyAsciiLetters) {
    EXPECT_EQ(upperAscii(QStringLiteral("Pterophyllum scalare")), "PTEROPHYLLUM SCALARE");
    EXPECT_EQ(upperAscii(QStringLiteral("äöüß éÿ µ az{`@")), QStringLiteral("äöüß éÿ µ AZ{`@"));
    EXPECT_EQ(upperAscii(QString()), QString());
    EXPECT_TRUE(equalsUpperAscii(QStringLiteral("Guppy"), QStringLiteral("gUPPY")));
    EXPECT_FALSE(equalsUpperAscii(QStringLiteral("Barbe ä"), QStringLiteral("BARBE Ä")));
}
