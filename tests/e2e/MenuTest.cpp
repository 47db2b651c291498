// The can's context menu as a user reaches it: the right mouse button on the can, locked or not.
#include "support/MenuReader.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"

#include "support/MouseInput.h"

#include <gtest/gtest.h>

namespace {

void RightClick(HWND window) {
    RECT can{};
    GetWindowRect(window, &can);
    const POINT middle{(can.left + can.right) / 2, (can.top + can.bottom) / 2};
    POINT pointer{};
    GetCursorPos(&pointer);
    SendMouse(middle, 0);
    SendMouse(middle, MOUSEEVENTF_RIGHTDOWN);
    SendMouse(middle, MOUSEEVENTF_RIGHTUP);
    // Xvfb draws the pointer into its framebuffer: left on the can it would spoil later pictures.
    SendMouse(pointer, 0);
}

}  // namespace

TEST(Menu, RightClickOnTheCanOpensItLockedOrNot) {
    // Unlocked, the can is a caption and the click ends in WM_NCRBUTTONUP; locked, it is client
    // area and the default handling turns the click into WM_CONTEXTMENU.
    const struct { DWORD noMove; const wchar_t* lockedLine; } cases[] = {
        {0, L"\n  Locked position(&L) 116\n"},
        {1, L"\n  Locked position(&L) 116 checked\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.noMove);
        Profile profile("Pailwick");
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "Startup", 0);
        profile.SetInt("Status", "WindowLevel", 2);
        profile.SetInt("Status", "NoMove", c.noMove);
        profile.SetInt("Position", "left", 40);
        profile.SetInt("Position", "top", 40);
        PailwickProcess can;
        ASSERT_TRUE(can.Start());
        const HWND body = can.WaitForWindow();
        ASSERT_TRUE(body);
        MenuReader reader(body);
        ASSERT_TRUE(reader.Hooked());
        const std::wstring outline = reader.Open([&] { RightClick(body); }, {kMenuClose});
        EXPECT_EQ(outline.substr(0, outline.find(L'\n')), L"Open(&O) 112");
        EXPECT_NE(outline.find(c.lockedLine), std::wstring::npos) << outline;
        EXPECT_TRUE(can.Exit());
    }
}
