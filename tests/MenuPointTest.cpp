// Where the can's menu opens: the pointer's point, or the keyboard's place on the can.
#include "body/MenuPlacement.h"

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
