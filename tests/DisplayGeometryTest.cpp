// Where the monitors are and where the can goes on them, with the devices from a table.
#include "render/DisplayGeometry.h"
#include "render/MonitorList.h"
#include "support/DisplayTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>

// Feeds made-up monitor layouts to the placement code and compares the resulting coordinates with
// worked values. The layouts take two routes: a table of fake devices is turned into work areas or
// monitor rectangles first, while other cases hand work areas straight to ReachablePosition, so a
// fault in listing devices can be told from a fault in placing the can. The MonitorList test
// changes its device table between reads to show when the list looks at it again. The operators
// let GoogleTest compare and print rectangles, which Windows declares as plain structs.
static std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}
// Both operators stay outside the unnamed namespace: argument-dependent lookup from std::vector's
// comparison and from GoogleTest's printer searches the global namespace, where RECT is declared,
// and does not follow into an unnamed one.
static bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {
// The right and bottom edges are exclusive, so kRight begins at 1280, where kPrimary ends, and the
// two share no column.
const RECT kPrimary{0, 0, 1280, 1024};
const RECT kRight{1280, 0, 2560, 1024};
// Negative coordinates are ordinary here: the desktop's origin is the primary monitor's top left
// corner.
const RECT kLeft{-1280, 0, 0, 1024};
}  // namespace

// A can with no pixel on a work area goes to the bottom right corner of the nearest one; one that
// still shows a strip is only pushed in as far as needed. From (2560, 300) nothing shows, so it
// lands at (2432, 896); from (2559, 300) one column shows, so x becomes 2560 - 128 = 2432 and y
// stays 300.
TEST(DisplayGeometry, ACanTheDevicesOfTheDesktopDoNotShowComesToTheNearestCorner) {
    // A can of 128 whose place the devices decide; corners of the work areas it goes to.
    const POINT primaryCorner{1280 - 128, 1024 - 128}, rightCorner{2560 - 128, 1024 - 128};
    // A refused index ends the listing, so the monitor after it is not found although it would
    // hold the can. The last two rows differ in the work area alone: ending at 994 it shows
    // nothing of a can at y 1000, which goes to the corner, while a full height of 1024 shows 24
    // rows and only y changes, to 896.
    const struct {
        const char* what;
        std::vector<FakeDisplay> displays;
        POINT at, goesTo;
    } cases[] = {
        {"on the second monitor", TwoMonitorsSideBySide(), {1500, 300}, {1500, 300}},
        {"the second monitor gone", {FakeDisplay{kPrimary}}, {1500, 300}, primaryCorner},
        {"across the seam", TwoMonitorsSideBySide(), {1200, 300}, {1200, 300}},
        {"one pixel in from the right", TwoMonitorsSideBySide(), {2559, 300}, {2432, 300}},
        {"touching the right edge", TwoMonitorsSideBySide(), {2560, 300}, rightCorner},
        {"touching the bottom edge", TwoMonitorsSideBySide(), {100, 1024}, primaryCorner},
        {"touching the top edge from above", TwoMonitorsSideBySide(), {100, -128}, primaryCorner},
        {"on a monitor left of the primary", {FakeDisplay{kPrimary}, FakeDisplay{kLeft}}, {-500, 300}, {-500, 300}},
        {"left of the primary, with no monitor there", TwoMonitorsSideBySide(), {-500, 300}, primaryCorner},
        {"over a device not on the desktop", {FakeDisplay{kPrimary}, FakeDisplay{kRight, false}}, {1500, 300}, primaryCorner},
        {"over a device whose mode is unknown", {FakeDisplay{kPrimary}, FakeDisplay{kRight, true, false}}, {1500, 300},
         primaryCorner},
        {"over a device after a refused index", {FakeDisplay{kPrimary}, FakeDisplay{kLeft, true, true, false}, FakeDisplay{kRight}},
         {1500, 300}, primaryCorner},
        {"no devices at all", {}, {100, 100}, {100, 100}},
        {"above the taskbar's work area", {FakeDisplay{kPrimary, true, true, true, RECT{0, 0, 1280, 994}}}, {100, 1000},
         {1152, 866}},
        {"a device without a work area has the whole monitor", {FakeDisplay{kPrimary}}, {100, 1000}, {100, 896}},
    };
    for (const auto& c : cases) {
        DisplayTable displays(c.displays);
        // Listing and placing run as one chain here, so a device that is wrongly kept or dropped
        // shows up as a wrong position.
        const POINT place = ReachablePosition(c.at, SIZE{128, 128}, DesktopWorkAreas(displays));
        EXPECT_EQ(place.x, c.goesTo.x) << c.what;
        EXPECT_EQ(place.y, c.goesTo.y) << c.what;
    }
}

// The limit is a quarter of the can's area, inclusive: at x 992, 32 of 128 columns show and it
// stays; at 993, 31 show and it moves to 1024 - 128 = 896. Each axis is clamped by itself, so a
// can that is off on one side keeps its other coordinate.
TEST(DisplayGeometry, ACanLessThanAQuarterShownComesIntoTheWorkAreaThatShowsMostOfIt) {
    const RECT single{0, 0, 1024, 768}, withTaskbar{0, 0, 1024, 738};
    // The lower monitor ends at 600 beside a primary of 1024, which leaves an empty region below
    // it. A can at (1500, 800) is 220 pixels from the primary but 200 from the lower monitor, so
    // it goes to the latter's corner, (2080 - 128, 600 - 128).
    const RECT primary{0, 0, 1280, 1024}, left{-1280, 0, 0, 1024}, above{0, -768, 1024, 0}, lower{1280, 0, 2080, 600};
    // Areas showing the same pixels must not be added up: twice 20 columns would be 40 of 128,
    // over a quarter, and the can would stay. A can larger than its area aligns with the top left,
    // not with 1024 - 2000 = -976. Near LONG_MAX, adding 128 overflows a LONG, so edges need wider
    // arithmetic. Without work areas the position comes back unchanged.
    const struct {
        const char* what;
        std::vector<RECT> workAreas;
        POINT at;
        SIZE size;
        POINT goesTo;
    } cases[] = {
        {"wholly on the screen", {single}, {100, 100}, {128, 128}, {100, 100}},
        {"saved on a monitor that is gone", {single}, {1640, 579}, {128, 128}, {896, 640}},
        {"ten pixels in from the right", {single}, {1014, 300}, {128, 128}, {896, 300}},
        {"a quarter in from the right", {single}, {992, 300}, {128, 128}, {992, 300}},
        {"a pixel less than a quarter in", {single}, {993, 300}, {128, 128}, {896, 300}},
        {"mostly above the top", {single}, {300, -100}, {128, 128}, {300, 0}},
        {"a small corner in the bottom right", {single}, {1000, 740}, {128, 128}, {896, 640}},
        {"a third above the taskbar", {withTaskbar}, {300, 700}, {128, 128}, {300, 700}},
        {"mostly behind the taskbar", {withTaskbar}, {300, 720}, {128, 128}, {300, 610}},
        {"across the seam of two monitors", {primary, RECT{1280, 0, 2560, 1024}}, {1200, 300}, {128, 128}, {1200, 300}},
        {"on the monitor left of the primary", {primary, left}, {-500, 300}, {128, 128}, {-500, 300}},
        {"half off the left monitor's left edge", {primary, left}, {-1344, 300}, {128, 128}, {-1344, 300}},
        {"ten pixels on the left monitor", {primary, left}, {-1398, 300}, {128, 128}, {-1280, 300}},
        {"on the monitor above the primary", {primary, above}, {100, -500}, {128, 128}, {100, -500}},
        {"beside the lower monitor, where no monitor is", {primary, lower}, {1500, 800}, {128, 128}, {1952, 472}},
        {"a third on the lower monitor", {primary, lower}, {1500, 558}, {128, 128}, {1500, 558}},
        {"a sixth on the lower monitor", {primary, lower}, {1500, 580}, {128, 128}, {1500, 472}},
        {"twenty pixels on two monitors that show the same", {single, single}, {1004, 300}, {128, 128}, {896, 300}},
        {"larger than the screen, mostly off it", {single}, {500, 500}, {2000, 2000}, {0, 0}},
        {"at the end of the coordinates", {single}, {LONG_MAX - 10, LONG_MAX - 10}, {128, 128}, {896, 640}},
        {"no work areas", {}, {5000, 5000}, {128, 128}, {5000, 5000}},
    };
    for (const auto& c : cases) {
        const POINT place = ReachablePosition(c.at, c.size, c.workAreas);
        EXPECT_EQ(place.x, c.goesTo.x) << c.what;
        EXPECT_EQ(place.y, c.goesTo.y) << c.what;
    }
}

TEST(DisplayGeometry, MonitorsOfTheDesktopInTheOrderListed) {
    // A device off the desktop or without a known mode is skipped without ending the listing:
    // kLeft and kRight each follow such a device and must still appear.
    DisplayTable displays({FakeDisplay{kPrimary}, FakeDisplay{RECT{5000, 0, 6024, 768}, false}, FakeDisplay{kLeft},
                           FakeDisplay{RECT{0, 1024, 800, 1624}, true, false}, FakeDisplay{kRight}});
    EXPECT_EQ(DesktopMonitors(displays), (std::vector<RECT>{kPrimary, kLeft, kRight}));
}

TEST(DisplayGeometry, MonitorListIsRebuiltOnlyWhenAsked) {
    DisplayTable displays(TwoMonitorsSideBySide());
    MonitorList list(displays);
    // Taken by value, so that the later rebuild can be compared with what a reader held before it.
    const std::vector<RECT> before = list.Monitors();
    EXPECT_EQ(before, (std::vector<RECT>{kPrimary, kRight}));

    // The list refers to this same table, so the removed monitor is there to be noticed, but a
    // plain read must not look.
    displays.displays.pop_back();
    EXPECT_EQ(list.Monitors(), before) << "the list keeps the layout of its last rebuild";
    list.Update();
    EXPECT_EQ(list.Monitors(), (std::vector<RECT>{kPrimary}));
    EXPECT_EQ(before.size(), 2u) << "a copy taken earlier is the reader's own";

    // Made with the program, before any window: the displays are asked only when it is first read.
    DisplayTable later({FakeDisplay{kPrimary}});
    // Had construction read the devices, the monitor added on the next line would be absent and
    // the list would hold kPrimary alone.
    MonitorList unread(later);
    later.displays.push_back(FakeDisplay{kRight});
    EXPECT_EQ(unread.Monitors(), (std::vector<RECT>{kPrimary, kRight})) << "built when first read";
}

// The corner is the exclusive right and bottom edge less the can's size: 1280 - 128 = 1152 and 994
// - 128 = 866. The second area has a nonzero left and top and the can unequal sides, so using the
// area's width for its right edge (1280 - 48) or swapping the sides (-24 and 976) would fail.
TEST(DisplayGeometry, BottomRightCornerOfAnArea) {
    EXPECT_EQ(BottomRightCorner(RECT{0, 0, 1280, 994}, 128, 128).x, 1152);
    EXPECT_EQ(BottomRightCorner(RECT{0, 0, 1280, 994}, 128, 128).y, 866);
    EXPECT_EQ(BottomRightCorner(RECT{-1280, 30, 0, 1024}, 48, 24).x, -48);
    EXPECT_EQ(BottomRightCorner(RECT{-1280, 30, 0, 1024}, 48, 24).y, 1000);
}
