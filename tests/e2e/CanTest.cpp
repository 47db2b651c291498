// The can on the screen, as a user sees it.
#include "support/Framebuffer.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"

#include <gtest/gtest.h>

TEST(Can, FreshStartStandsHalfASizeRightOfAndBelowTheCentre) {
    Profile profile("Pailwick");
    PailwickProcess can;
    ASSERT_TRUE(can.Start());
    HWND window = can.WaitForWindow();
    ASSERT_TRUE(window);
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, (GetSystemMetrics(SM_CXSCREEN) + 128) / 2);
    EXPECT_EQ(rect.top, (GetSystemMetrics(SM_CYSCREEN) + 128) / 2);
    EXPECT_EQ(rect.right - rect.left, 128);
    EXPECT_EQ(rect.bottom - rect.top, 128);
}
