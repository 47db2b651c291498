// The machine's own display under Wine, as the monitor list reads it.
#include "render/DisplayGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(DisplayGeometry, TheMachinesOwnDisplayIsTheWholeVirtualScreen) {
    const std::vector<RECT> monitors = DesktopMonitors();
    ASSERT_FALSE(monitors.empty());
    RECT all{};
    for (const RECT& m : monitors) UnionRect(&all, &all, &m);
    const int x = GetSystemMetrics(SM_XVIRTUALSCREEN), y = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const RECT screen{x, y, x + GetSystemMetrics(SM_CXVIRTUALSCREEN), y + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    EXPECT_TRUE(EqualRect(&all, &screen));

    // The system names the work area of each monitor by its device's name.
    RECT workArea{};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0));
    const std::vector<RECT> workAreas = DesktopWorkAreas();
    ASSERT_EQ(workAreas.size(), monitors.size());
    EXPECT_TRUE(std::any_of(workAreas.begin(), workAreas.end(), [&](const RECT& area) { return EqualRect(&area, &workArea); }))
        << "the primary's work area";
}

// What the poll asks of the machine's own monitors: a can partly on the screen is shown, one
// beyond every monitor is not.
TEST(SystemDisplays, ShowAnAreaOnlyWhereAMonitorMeetsIt) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    const struct { RECT area; bool shown; } cases[] = {
        {{100, 100, 228, 228}, true},
        {{width - 10, height - 10, width + 118, height + 118}, true},
        {{width + 5000, 100, width + 5128, 228}, false},
        {{-5128, -5128, -5000, -5000}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemDisplays().ShowsAnyOf(c.area), c.shown) << c.area.left << "," << c.area.top;
}
