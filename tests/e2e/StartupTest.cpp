// Starting the program: one copy per executable name, each with its own settings.
#include "support/PailwickProcess.h"
#include "support/Profile.h"

#include <gtest/gtest.h>

TEST(Startup, SecondCopyUnderTheSameNameExitsAtOnceWithoutAWindow) {
    Profile profile("Pailwick");
    PailwickProcess first, second;
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(first.WaitForWindow());

    ASSERT_TRUE(second.Start());
    // Watched until it is gone, so that even a window shown for a moment would be seen.
    bool showedWindow = false;
    const DWORD start = GetTickCount();
    while (!second.WaitForExit(1) && GetTickCount() - start < 5000) showedWindow |= FindBodyWindow(second.Id()) != nullptr;
    ASSERT_TRUE(second.WaitForExit(0));
    EXPECT_FALSE(showedWindow);
    EXPECT_TRUE(first.IsRunning());
    EXPECT_TRUE(FindBodyWindow(first.Id()));

    ASSERT_TRUE(first.Exit());
    PailwickProcess third;
    ASSERT_TRUE(third.Start());
    EXPECT_TRUE(third.WaitForWindow()) << "a new start succeeds once the first copy has ended";
}

TEST(Startup, CopiesUnderTwoNamesRunSideBySideWithTheirOwnSettings) {
    Profile left("PailwickLeft"), right("PailwickRight");
    left.SetInt("Status", "Size", 64);
    right.SetInt("Status", "Size", 96);
    PailwickProcess a("PailwickLeft"), b("PailwickRight");
    ASSERT_TRUE(a.Start());
    ASSERT_TRUE(b.Start());
    HWND windowA = a.WaitForWindow(), windowB = b.WaitForWindow();
    ASSERT_TRUE(windowA);
    ASSERT_TRUE(windowB);
    RECT rectA{}, rectB{};
    GetWindowRect(windowA, &rectA);
    GetWindowRect(windowB, &rectB);
    EXPECT_EQ(rectA.right - rectA.left, 64);
    EXPECT_EQ(rectB.right - rectB.left, 96);

    ASSERT_TRUE(a.Exit());
    ASSERT_TRUE(b.Exit());
    EXPECT_EQ(left.Int("Status", "Size"), 64u);
    EXPECT_EQ(right.Int("Status", "Size"), 96u);
}
