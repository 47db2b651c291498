// How large the system draws the can's menu at a monitor's DPI, and what that means for where it opens.
#include "body/MenuPlacement.h"
#include "framework/Handles.h"

#include <gtest/gtest.h>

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
