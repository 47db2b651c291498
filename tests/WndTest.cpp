// The framework's window object: attached from WM_NCCREATE to WM_NCDESTROY, handlers reached.
#include "framework/Wnd.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the tie between a CWnd object and its native window using real popup windows: attaching
// during creation, passing messages to virtual handlers and letting go at destruction.
// RecordingWnd notes what reaches its overrides, and the tests compare those notes with what the
// system reports for the same handle. Sent messages are handled before SendMessage returns, but
// timer messages need a running message loop, so that test has to wait.
const wchar_t kClass[] = L"PailwickTestWnd";

class RecordingWnd : public CWnd {
public:
    // Must be set before Create, because PreCreateWindow reads it during the call.
    bool allowCreation = true;
    std::vector<UINT_PTR> timers;
    std::vector<POINT> menuPoints;
    HWND menuWindow = nullptr;
    HWND seenAtNcCreate = nullptr;

protected:
    bool PreCreateWindow(CREATESTRUCTW& create) override {
        // Create passes no extended style, so finding this bit on the finished window proves that
        // changes made here are used.
        create.dwExStyle |= WS_EX_TOOLWINDOW;
        return allowCreation;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Noted before the base class sees the message, so the handle must already be attached
        // when WM_NCCREATE arrives.
        if (message == WM_NCCREATE) seenAtNcCreate = GetSafeHwnd();
        return CWnd::WindowProc(message, wParam, lParam);
    }
    void OnTimer(UINT_PTR id) override {
        timers.push_back(id);
        // A system timer repeats until it is killed; stopping it at the first tick keeps the
        // record to one entry.
        KillTimer(id);
    }
    void OnContextMenu(HWND window, POINT point) override {
        menuWindow = window;
        menuPoints.push_back(point);
    }
};

bool Create(RecordingWnd& wnd, const wchar_t* title = L"Recording window") {
    // Runs once per window, so later calls meet a class that is already registered and rely on
    // that counting as success.
    EXPECT_TRUE(CWnd::RegisterWindowClass(kClass, CS_HREDRAW | CS_VREDRAW));
    return wnd.CreateEx(0, kClass, title, WS_POPUP, RECT{10, 20, 110, 70}, nullptr, 0);
}

std::wstring TitleOf(HWND window) {
    wchar_t title[64] = {};
    // The limit includes the terminating null, so titles are cut after 63 characters.
    GetWindowTextW(window, title, 64);
    return title;
}

}  // namespace

TEST(Wnd, CreationAttachesAtNcCreateAndKeepsTheDefaultsWork) {
    RecordingWnd wnd;
    ASSERT_TRUE(Create(wnd));
    const HWND window = wnd.GetSafeHwnd();
    ASSERT_TRUE(IsWindow(window));
    EXPECT_EQ(wnd.seenAtNcCreate, window);
    // The title is set by the default procedure at WM_NCCREATE.
    EXPECT_EQ(TitleOf(window), L"Recording window");
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    const RECT rect = wnd.GetWindowRect();
    EXPECT_EQ(rect.left, 10);
    // The rectangle holds edges, not sizes: top 20 and height 50 give 70. Passing 70 on as the
    // height would put the bottom at 90.
    EXPECT_EQ(rect.bottom, 70);
    // Registering the class a second time is no failure.
    EXPECT_TRUE(CWnd::RegisterWindowClass(kClass, CS_HREDRAW | CS_VREDRAW));
}

TEST(Wnd, MessagesReachTheirHandlers) {
    RecordingWnd wnd;
    ASSERT_TRUE(Create(wnd));
    // A monitor left of and above the primary gives negative coordinates.
    wnd.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(wnd.GetSafeHwnd()), MAKELPARAM(-5, -7));
    ASSERT_EQ(wnd.menuPoints.size(), 1u);
    // The coordinates travel as 16-bit halves, -5 as 0xFFFB. Read without the sign it would come
    // out as 65531.
    EXPECT_EQ(wnd.menuPoints[0].x, -5);
    EXPECT_EQ(wnd.menuPoints[0].y, -7);
    EXPECT_EQ(wnd.menuWindow, wnd.GetSafeHwnd());
    wnd.SetTimer(3, 10);
    WaitUntil([&] { return !wnd.timers.empty(); });
    EXPECT_EQ(wnd.timers, std::vector<UINT_PTR>{3});
}

TEST(Wnd, TheObjectLetsGoAtDestructionAndTakesAnOpenWindowWithIt) {
    RecordingWnd wnd;
    ASSERT_TRUE(Create(wnd));
    const HWND window = wnd.GetSafeHwnd();
    wnd.DestroyWindow();
    EXPECT_FALSE(IsWindow(window));
    // A handle kept past destruction would leave the object pointing at a dead window.
    EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);

    HWND open = nullptr;
    {
        RecordingWnd shortLived;
        ASSERT_TRUE(Create(shortLived));
        // Copied out because the object is gone after the block, while its window still has to be
        // checked.
        open = shortLived.GetSafeHwnd();
    }
    EXPECT_FALSE(IsWindow(open));
}

TEST(Wnd, PreCreateWindowCanRefuse) {
    RecordingWnd wnd;
    wnd.allowCreation = false;
    EXPECT_FALSE(Create(wnd));
    EXPECT_EQ(wnd.GetSafeHwnd(), nullptr);
    // The null handle alone would not rule out a window that was created but never attached, so
    // the system is asked as well.
    EXPECT_EQ(FindWindowW(kClass, L"Recording window"), nullptr);
}

// The window keeps texts the system's code page cannot spell (1252 here), however they reach it:
// an 8-bit window would turn them into "?" on the way through its procedure.
TEST(Wnd, TextsInAnyScriptSurviveTheWindowProcedure) {
    const std::wstring japanese = L"ゴミ箱 Pailwick", greek = L"Ωμέγα";
    RecordingWnd wnd;
    ASSERT_TRUE(Create(wnd, japanese.c_str()));
    EXPECT_EQ(TitleOf(wnd.GetSafeHwnd()), japanese) << "the title given at creation";
    // Each step sets a different text from the one before, so a call that changed nothing would
    // fail its check.
    wnd.SetWindowText(greek);
    EXPECT_EQ(TitleOf(wnd.GetSafeHwnd()), greek) << "the window's own SetWindowText";
    wnd.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(japanese.c_str()));
    EXPECT_EQ(TitleOf(wnd.GetSafeHwnd()), japanese) << "WM_SETTEXT through the object";
}
