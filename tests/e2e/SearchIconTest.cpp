// The busy icon for real: in a virtual desktop with a taskbar, the icon shows in the
// notification area while the recycle folders are searched, and leaves it when the search ends.
#include "SlowScan.h"
#include "framework/Handles.h"
#include "shell/SearchIndicator.h"
#include "support/Framebuffer.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

namespace {

constexpr char kAppName[] = "SlowScanPailwick";
constexpr char kProgram[] = "tests\\slow_scan_pailwick.exe";
// Wine gives a desktop of this name a taskbar; a size listed under Desktops makes it virtual.
constexpr char kShellDesktop[] = "shell";
constexpr char kDesktopsKey[] = "Software\\Wine\\Explorer\\Desktops";
constexpr Rgb kFrameFill{0, 0, 255};

struct DesktopTraits {
    using Type = HDESK;
    static Type Invalid() { return nullptr; }
    static void Close(Type h) { CloseDesktop(h); }
};
using DesktopHandle = UniqueHandle<DesktopTraits>;

// The desktop's size entry, present for one test. It is the screen's own: Wine keeps a virtual
// desktop's size as the display's for the programs started after it.
class VirtualDesktopSize {
public:
    VirtualDesktopSize() {
        HKEY created = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, kDesktopsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &created, nullptr) !=
            ERROR_SUCCESS)
            return;
        key.reset(created);
        const std::string size =
            std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(GetSystemMetrics(SM_CYSCREEN));
        set = RegSetValueExA(created, kShellDesktop, 0, REG_SZ, reinterpret_cast<const BYTE*>(size.c_str()),
                             DWORD(size.size() + 1)) == ERROR_SUCCESS;
    }
    ~VirtualDesktopSize() {
        if (key) RegDeleteValueA(key.get(), kShellDesktop);
    }
    RegKey key;
    bool set = false;
};

// Whether the notification area holds the can's icon: a change of nothing succeeds only for an
// icon it has.
bool TrayHolds(HWND owner) {
    NOTIFYICONDATAA data{};
    data.cbSize = sizeof data;
    data.hWnd = owner;
    data.uID = kIndicatorIconId;
    return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
}

// Pixels of a frame's blue bar inside the tray's rectangle; the virtual desktop lies at the
// screen's origin. The first frame has no blue, so a showing icon is seen within a round.
int BarPixels(const Framebuffer& screen, const RECT& tray) {
    int count = 0;
    for (int y = tray.top; y < tray.bottom && y < screen.Height(); ++y)
        for (int x = tray.left; x < tray.right && x < screen.Width(); ++x) count += screen.Pixel(x, y) == kFrameFill;
    return count;
}

// Starts the slow-scan can in a virtual desktop with a taskbar, waits for its search, and hands
// the can's window, the search's event and the tray's rectangle to the check, on a thread of that
// desktop: windows and the tray are found per desktop.
void WatchSearchInShellDesktop(const std::function<void(PailwickProcess&, HWND, HANDLE, const RECT&)>& check) {
    VirtualDesktopSize size;
    ASSERT_TRUE(size.set);
    KernelHandle searching{CreateEventA(nullptr, TRUE, FALSE, kSlowScanSearchingEvent)};
    ASSERT_TRUE(searching);
    Profile profile{kAppName};
    // Two folders listed for Wine's one fixed drive: the first look searches afresh.
    profile.SetInt("Status", "SHQueryRecycleBin", 0);
    profile.SetInt("Status", "Drive", 2);
    profile.SetString("Status", "Trash0", "C:\\RECYCLER\\S-1-5-21-41");
    profile.SetString("Status", "Trash1", "C:\\RECYCLER\\S-1-5-21-42");
    PailwickProcess can{kAppName, true, kProgram};

    std::thread watcher([&] {
        DesktopHandle desktop{CreateDesktopA(kShellDesktop, nullptr, nullptr, 0, GENERIC_ALL, nullptr)};
        ASSERT_TRUE(desktop);
        ASSERT_TRUE(SetThreadDesktop(desktop.get()));
        ASSERT_TRUE(can.Start({}, kShellDesktop));
        HWND window = can.WaitForWindow();
        ASSERT_TRUE(window);
        ASSERT_EQ(WaitForSingleObject(searching.get(), 10000), WAIT_OBJECT_0) << "no search ran";
        HWND tray = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (tray = FindWindowA("Shell_TrayWnd", nullptr)) != nullptr; }, 10000));
        RECT trayRect{};
        ASSERT_TRUE(GetWindowRect(tray, &trayRect));
        check(can, window, searching.get(), trayRect);
    });
    watcher.join();
}

}  // namespace

TEST(SearchIcon, ShowsInTheTrayWhileTheSearchRunsAndLeavesWhenItEnds) {
    Framebuffer screen;
    ASSERT_TRUE(screen.Open());
    WatchSearchInShellDesktop([&](PailwickProcess& can, HWND window, HANDLE searching, const RECT& trayRect) {
        // The worker's first slow answer may be the roots it watches, just before its search.
        EXPECT_TRUE(WaitUntil([&] { return TrayHolds(window); }, 2 * kSlowScanMilliseconds)) << "no icon while the search runs";
        EXPECT_TRUE(WaitUntil([&] { return BarPixels(screen, trayRect) > 0; }, 2000)) << "the icon is not on screen";
        EXPECT_EQ(WaitForSingleObject(searching, 0), WAIT_OBJECT_0) << "the search ended before the icon was seen";

        ASSERT_TRUE(WaitUntil([&] { return WaitForSingleObject(searching, 0) == WAIT_TIMEOUT; }, 10000));
        EXPECT_TRUE(WaitUntil([&] { return !TrayHolds(window); }, 5000)) << "the icon stays after the search";
        EXPECT_TRUE(WaitUntil([&] { return BarPixels(screen, trayRect) == 0; }, 5000)) << "the icon stays on screen";
        EXPECT_TRUE(can.Exit());
    });
}

// Explorer restarted while the search runs: its new notification area holds none of the old icons
// and announces itself to every top-level window with the registered "TaskbarCreated".
TEST(SearchIcon, ComesBackWhenANewTaskbarIsAnnouncedDuringTheSearch) {
    WatchSearchInShellDesktop([&](PailwickProcess& can, HWND window, HANDLE searching, const RECT&) {
        ASSERT_TRUE(WaitUntil([&] { return TrayHolds(window); }, 2 * kSlowScanMilliseconds)) << "no icon while the search runs";
        // What a restarted Explorer's tray is: one without the can's icon.
        NOTIFYICONDATAA data{};
        data.cbSize = sizeof data;
        data.hWnd = window;
        data.uID = kIndicatorIconId;
        ASSERT_TRUE(Shell_NotifyIconA(NIM_DELETE, &data));
        ASSERT_FALSE(TrayHolds(window));
        ASSERT_TRUE(PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0));
        EXPECT_TRUE(WaitUntil([&] { return TrayHolds(window); }, 2000)) << "the icon was not added again";
        EXPECT_EQ(WaitForSingleObject(searching, 0), WAIT_OBJECT_0) << "the search ended before the icon came back";
        // Once the search is over, an announcement adds nothing.
        ASSERT_TRUE(WaitUntil([&] { return WaitForSingleObject(searching, 0) == WAIT_TIMEOUT; }, 10000));
        ASSERT_TRUE(WaitUntil([&] { return !TrayHolds(window); }, 5000));
        ASSERT_TRUE(PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0));
        EXPECT_FALSE(WaitUntil([&] { return TrayHolds(window); }, 500)) << "an icon without a search";
        EXPECT_TRUE(can.Exit());
    });
}
