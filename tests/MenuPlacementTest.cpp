// Where the can's menu opens, and how large the system draws it at a monitor's DPI.
#include "body/MenuPlacement.h"
#include "framework/Handles.h"

#include <gtest/gtest.h>

// The pointer's point is kept, on a monitor left of the primary too; the keyboard's (-1, -1)
// becomes the can's centre, or its top-left corner when the whole menu fits on the can.
TEST(MenuPoint, KeyboardOpensOnTheCanAndThePointerWhereItIs) {
    const RECT can{400, 300, 528, 428};
    const struct {
        const char* what;
        POINT requested;
        RECT can;
        SIZE menu;
        POINT expected;
    } cases[] = {
        {"pointer", {410, 310}, can, {170, 150}, {410, 310}},
        {"pointer on a monitor to the left", {-1, 310}, can, {170, 150}, {-1, 310}},
        {"pointer at the top-left of a monitor above", {-1, -2}, can, {170, 150}, {-1, -2}},
        {"keyboard, menu larger than the can", {-1, -1}, can, {170, 150}, {464, 364}},
        {"keyboard, menu wider only", {-1, -1}, can, {129, 100}, {464, 364}},
        {"keyboard, menu fits", {-1, -1}, can, {128, 128}, {400, 300}},
        {"keyboard, can left of the primary", {-1, -1}, RECT{-256, 0, 0, 256}, {170, 150}, {-256, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const POINT at = MenuPoint(c.requested, c.can, c.menu);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
}

// On a monitor of another scale the system draws the menu at that monitor's DPI: its measure
// grows with the DPI, from the system's own (96 here), so a menu that fits on a can at 96 DPI no
// longer fits there at 192.
TEST(PopupMenuSize, GrowsWithTheDpiOfTheMonitorItOpensOn) {
    MenuHandle menu(CreatePopupMenu());
    ASSERT_TRUE(menu);
    AppendMenuW(menu.get(), MF_STRING, 1, L"&Open");
    AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu.get(), MF_STRING, 2, L"&Empty Recycle Bin");
    const SIZE at96 = PopupMenuSize(menu.get(), 96), at144 = PopupMenuSize(menu.get(), 144),
               at192 = PopupMenuSize(menu.get(), 192);
    ASSERT_GT(at96.cx, 40);
    ASSERT_GT(at96.cy, 20);
    // The text's measure rounds at each size; the rest scales exactly.
    EXPECT_NEAR(at144.cx, at96.cx * 3 / 2, at96.cx / 8);
    EXPECT_NEAR(at144.cy, at96.cy * 3 / 2, at96.cy / 8);
    EXPECT_NEAR(at192.cx, at96.cx * 2, at96.cx / 8);
    EXPECT_NEAR(at192.cy, at96.cy * 2, at96.cy / 8);
    const RECT can{0, 0, at96.cx + 4, at96.cy + 4};
    EXPECT_EQ(MenuPoint(POINT{-1, -1}, can, at96).x, 0) << "fits at 96 DPI: the corner";
    EXPECT_EQ(MenuPoint(POINT{-1, -1}, can, at192).x, can.right / 2) << "too large at 192 DPI: the centre";
}
