// Where the monitors are: devices from a table, then the machine's own display under Wine.
#include "render/DisplayGeometry.h"
#include "render/MonitorList.h"
#include "support/DisplayTable.h"

#include <gtest/gtest.h>

#include <ostream>

static std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}
static bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {
const RECT kPrimary{0, 0, 1280, 1024};
const RECT kRight{1280, 0, 2560, 1024};
const RECT kLeft{-1280, 0, 0, 1024};
}  // namespace

TEST(DisplayGeometry, RectanglesOnScreenOverlapAMonitorOfTheDesktop) {
    const struct {
        const char* what;
        std::vector<FakeDisplay> displays;
        RECT rect;
        bool onScreen;
    } cases[] = {
        {"on the second monitor", TwoMonitorsSideBySide(), {1500, 300, 1628, 428}, true},
        {"the second monitor gone", {FakeDisplay{kPrimary}}, {1500, 300, 1628, 428}, false},
        {"across the seam", TwoMonitorsSideBySide(), {1200, 300, 1328, 428}, true},
        {"one pixel in from the right", TwoMonitorsSideBySide(), {2559, 300, 2687, 428}, true},
        {"touching the right edge", TwoMonitorsSideBySide(), {2560, 300, 2688, 428}, false},
        {"touching the bottom edge", TwoMonitorsSideBySide(), {100, 1024, 228, 1152}, false},
        {"touching the top edge from above", TwoMonitorsSideBySide(), {100, -128, 228, 0}, false},
        {"on a monitor left of the primary", {FakeDisplay{kPrimary}, FakeDisplay{kLeft}}, {-500, 300, -372, 428}, true},
        {"left of the primary, with no monitor there", TwoMonitorsSideBySide(), {-500, 300, -372, 428}, false},
        {"over a device not on the desktop", {FakeDisplay{kPrimary}, FakeDisplay{kRight, false}}, {1500, 300, 1628, 428}, false},
        {"over a device whose mode is unknown", {FakeDisplay{kPrimary}, FakeDisplay{kRight, true, false}}, {1500, 300, 1628, 428}, false},
        {"over a device after a refused index", {FakeDisplay{kPrimary}, FakeDisplay{kLeft, true, true, false}, FakeDisplay{kRight}},
         {1500, 300, 1628, 428}, false},
        {"no devices at all", {}, {100, 100, 228, 228}, false},
    };
    for (const auto& c : cases) {
        DisplayTable displays(c.displays);
        EXPECT_EQ(IsRectOnScreen(c.rect, displays), c.onScreen) << c.what;
    }
}

TEST(DisplayGeometry, MonitorsOfTheDesktopInTheOrderListed) {
    DisplayTable displays({FakeDisplay{kPrimary}, FakeDisplay{RECT{5000, 0, 6024, 768}, false}, FakeDisplay{kLeft},
                           FakeDisplay{RECT{0, 1024, 800, 1624}, true, false}, FakeDisplay{kRight}});
    EXPECT_EQ(DesktopMonitors(displays), (std::vector<RECT>{kPrimary, kLeft, kRight}));
}

TEST(DisplayGeometry, MonitorListIsRebuiltOnlyWhenAsked) {
    DisplayTable displays(TwoMonitorsSideBySide());
    MonitorList list(displays);
    const std::vector<RECT> before = list.Monitors();
    EXPECT_EQ(before, (std::vector<RECT>{kPrimary, kRight}));

    displays.displays.pop_back();
    EXPECT_EQ(list.Monitors(), before) << "the list keeps the layout of its last rebuild";
    list.Update();
    EXPECT_EQ(list.Monitors(), (std::vector<RECT>{kPrimary}));
    EXPECT_EQ(before.size(), 2u) << "a copy taken earlier is the reader's own";
}

TEST(DisplayGeometry, TheMachinesOwnDisplayIsTheWholeVirtualScreen) {
    const std::vector<RECT> monitors = DesktopMonitors();
    ASSERT_FALSE(monitors.empty());
    RECT all{};
    for (const RECT& m : monitors) UnionRect(&all, &all, &m);
    const int x = GetSystemMetrics(SM_XVIRTUALSCREEN), y = GetSystemMetrics(SM_YVIRTUALSCREEN);
    EXPECT_EQ(all, (RECT{x, y, x + GetSystemMetrics(SM_CXVIRTUALSCREEN), y + GetSystemMetrics(SM_CYVIRTUALSCREEN)}));

    EXPECT_TRUE(IsRectOnScreen(RECT{all.right - 10, all.bottom - 10, all.right + 118, all.bottom + 118}));
    EXPECT_FALSE(IsRectOnScreen(RECT{all.right, all.top, all.right + 128, all.top + 128}));
}

TEST(DisplayGeometry, BottomRightCornerOfAnArea) {
    EXPECT_EQ(BottomRightCorner(RECT{0, 0, 1280, 994}, 128, 128).x, 1152);
    EXPECT_EQ(BottomRightCorner(RECT{0, 0, 1280, 994}, 128, 128).y, 866);
    EXPECT_EQ(BottomRightCorner(RECT{-1280, 30, 0, 1024}, 48, 24).x, -48);
    EXPECT_EQ(BottomRightCorner(RECT{-1280, 30, 0, 1024}, 48, 24).y, 1000);
}
