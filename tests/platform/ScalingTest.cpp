#include <gtest/gtest.h>

#include "Scaling.h"

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double in;
        int out;
    };
    for (const Case c :
         {Case{25.0, 25}, Case{31.25, 31}, Case{37.5, 38}, Case{62.5, 62}, Case{0.5, 0}, Case{1.5, 2},
          Case{-13.75, -14}, Case{-16.5, -16}, Case{-2.5, -2}, Case{2.4999, 2}}) {
        EXPECT_EQ(platform::RoundHalfEven(c.in), c.out) << c.in;
    }
}

TEST(MonitorDpi, OverrideFixesTheDensityForEveryWidget) {
    platform::SetDpiOverride(144);
    EXPECT_EQ(platform::MonitorDpi(nullptr), 144);
    EXPECT_EQ(platform::ScreenDpi(), 144);
    platform::SetDpiOverride(0);
    EXPECT_GT(platform::ScreenDpi(), 0);
}
