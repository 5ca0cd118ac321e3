#include "common/rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace korvane;

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value;
        double rounded;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {-2.5001, -3},
        {7, 7},
        {1e300, 1e300},
        {4503599627370495.5, 4503599627370496.0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
        EXPECT_FALSE(std::signbit(roundHalfEven(c.value)) && c.rounded == 0) << c.value;
    }
    EXPECT_TRUE(std::isnan(roundHalfEven(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Rounding, WholeNumbersSaturateToZeroOutsideTheRange) {
    EXPECT_EQ(roundHalfEvenToInt(4.5), 4);
    EXPECT_EQ(roundHalfEvenToInt(-5.5), -6);
    EXPECT_EQ(roundHalfEvenToInt(9007199254740993.0), 9007199254740992LL);
    EXPECT_EQ(roundHalfEvenToInt(1e19), 0);
    EXPECT_EQ(roundHalfEvenToInt(-1e19), 0);
    EXPECT_EQ(roundHalfEvenToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Rounding, ToDecimals) {
    EXPECT_DOUBLE_EQ(roundToDecimals(2.346, 2), 2.35);
    EXPECT_DOUBLE_EQ(roundToDecimals(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(roundToDecimals(0.375, 2), 0.38);
    EXPECT_EQ(roundToDecimals(0.0004, 3), 0.0);
    EXPECT_FALSE(std::signbit(roundToDecimals(-0.0004, 3)));
}
