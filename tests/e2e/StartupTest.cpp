// Starting the program: one copy per executable name, each with its own settings, and nothing
// loaded before it is needed.
#include "render/LabelTitle.h"
#include "res/resource.h"
#include "support/CanFace.h"
#include "support/Framebuffer.h"
#include "support/LabelWindow.h"
#include "support/MouseInput.h"
#include "support/OwnedDialog.h"
#include "support/PailwickProcess.h"
#include "support/ProcessWindows.h"
#include "support/ShortcutFile.h"
#include "support/Profile.h"
#include "support/StandInDesktop.h"
#include "support/Wait.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>
#include <filesystem>
#include <cwctype>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The names of the process's loaded modules, in lower case.
std::vector<std::wstring> LoadedModules(DWORD processId) {
    std::vector<std::wstring> names;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
    if (snapshot == INVALID_HANDLE_VALUE) return names;
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    for (BOOL more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module)) {
        std::wstring name = module.szModule;
        std::transform(name.begin(), name.end(), name.begin(), [](wchar_t c) { return wchar_t(std::towlower(c)); });
        names.push_back(name);
    }
    CloseHandle(snapshot);
    return names;
}

bool IsLoaded(DWORD processId, const std::wstring& module) {
    const std::vector<std::wstring> names = LoadedModules(processId);
    return std::find(names.begin(), names.end(), module) != names.end();
}

bool IsSettingsDialog(HWND window) {
    return IsDialog(window) && IsWindowVisible(window) && GetDlgItem(window, IDC_SIZE_TRACKBAR);
}

// The can's window once its set-up has returned, which it has when it answers; null when it did
// not come or not answer.
HWND StartAndAwaitSetUp(PailwickProcess& can) {
    const HWND body = can.StartAndWaitForWindow();
    DWORD_PTR result = 0;
    return body && SendMessageTimeoutW(body, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result) ? body : nullptr;
}

}  // namespace

// The Open dialog's library brings the printing system and its network libraries with it, the
// sounds' the audio mixer: a can that only sits on the desktop pays for none of them.
TEST(Startup, LibrariesOfLaterFeaturesLoadWhenTheyAreFirstUsed) {
    Profile profile("Pailwick");
    profile.SetInt("Status", "Effect", 0);
    PailwickProcess can;
    const HWND body = StartAndAwaitSetUp(can);
    ASSERT_TRUE(body);
    ASSERT_TRUE(IsLoaded(can.Id(), L"gdiplus.dll")) << "the module list is read";
    for (const wchar_t* later : {L"comctl32.dll", L"comdlg32.dll", L"winmm.dll"})
        EXPECT_FALSE(IsLoaded(can.Id(), later)) << "at start: " << std::string(later, later + wcslen(later));

    PostMessageW(body, WM_COMMAND, IDM_EDIT, 0);
    const HWND settings = WaitForProcessWindow(can.Id(), IsSettingsDialog);
    ASSERT_TRUE(settings) << "the settings dialog, trackbars and all, came up";
    EXPECT_TRUE(IsLoaded(can.Id(), L"comctl32.dll"));
    SendMessageW(GetDlgItem(settings, IDC_EMPTY_SOUND_TEST), BM_CLICK, 0, 0);
    EXPECT_TRUE(IsLoaded(can.Id(), L"winmm.dll")) << "the sound's test loads the sounds";
    PostMessageW(settings, WM_COMMAND, MAKEWPARAM(IDC_EMPTY_PICTURE, BN_CLICKED),
                 LPARAM(GetDlgItem(settings, IDC_EMPTY_PICTURE)));
    const HWND open = WaitForOwnedDialog(can.Id(), settings);
    EXPECT_TRUE(open) << "the Open dialog came up";
    EXPECT_TRUE(IsLoaded(can.Id(), L"comdlg32.dll"));
    if (open) PostMessageW(open, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(can.Exit());
}

// Until the pointer rests on the can nothing needs the label: its window is made then, and being
// made takes the activation from no one.
TEST(Startup, TheLabelsWindowIsMadeWhenThePointerFirstRestsOnTheCan) {
    Profile profile("Pailwick");
    profile.SetInt("Status", "Effect", 0);
    profile.SetInt("Status", "ToolTip", 1);
    profile.SetInt("Position", "left", 600);
    profile.SetInt("Position", "top", 400);
    PailwickProcess can;
    const HWND body = StartAndAwaitSetUp(can);
    ASSERT_TRUE(body);
    const auto isLabel = [](HWND window) { return WindowTitle(window) == kLabelTitle; };
    EXPECT_FALSE(FindProcessWindow(can.Id(), isLabel)) << "a label window at start";

    const HWND work = CreateTestWindow("PailwickUsersWork", "the user's work", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
    ASSERT_TRUE(work);
    SetForegroundWindow(work);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == work; }));
    RECT rect{};
    GetWindowRect(body, &rect);
    SendMouse(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, 0);
    EXPECT_TRUE(WaitForLabel(can.Id(), true)) << "the label came when the pointer rested on the can";
    EXPECT_EQ(GetForegroundWindow(), work) << "the label's making took the activation";
    SendMouse(POINT{0, 0}, 0);
    DestroyWindow(work);
    EXPECT_TRUE(can.Exit());
}

// The Startup shortcut takes the shell about half a second at a first start: it waits until the
// can's pixels are on the screen, so the can shows as soon as a can without that work would.
TEST(Startup, TheRestOfSetUpWaitsUntilTheCanIsOnTheScreen) {
    constexpr int kSize = 96;
    constexpr LONG kLeft = 420, kTop = 260;
    Framebuffer screen;
    ASSERT_TRUE(screen.Open()) << "no framebuffer: run the tests with scripts/test.sh";
    const CanPixel face = OpaqueCanPixel(kSize);
    Profile profile("Pailwick");
    profile.SetInt("Status", "Effect", 0);
    profile.SetInt("Status", "Alpha", 255);
    profile.SetInt("Status", "WindowLevel", 2);
    profile.SetInt("Status", "Size", kSize);
    profile.SetInt("Position", "left", kLeft);
    profile.SetInt("Position", "top", kTop);
    DeleteFileW(StartupShortcutFile().c_str());
    PailwickProcess can;
    ASSERT_TRUE(can.Start());
    // The shortcut is looked at first, the screen after it: a shortcut seen while the face is not
    // yet there was made before the can showed.
    bool made = false, madeUnseen = false;
    const ULONGLONG deadline = GetTickCount64() + 10000;
    while (!made && GetTickCount64() < deadline) {
        made = fs::exists(StartupShortcutFile());
        if (made && !Near(screen.Pixel(kLeft + face.at.x, kTop + face.at.y), face.colour)) madeUnseen = true;
    }
    ASSERT_TRUE(made) << "the rest of set-up did not come";
    EXPECT_FALSE(madeUnseen) << "the shortcut was made before the can was on the screen";
    EXPECT_TRUE(ShowsWithin(screen, POINT{kLeft + face.at.x, kTop + face.at.y}, face.colour, 5000));
    EXPECT_TRUE(can.Exit());
}

// A can that starts with Windows comes up while the user works in another window: it takes the
// keyboard from no one, with its start-up fade or without.
TEST(Startup, TheCanComesUpWithoutTakingTheActivation) {
    const HWND work = CreateTestWindow("PailwickUsersWork", "the user's work", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
    ASSERT_TRUE(work);
    for (int effect : {0, 1}) {
        SCOPED_TRACE(effect ? "with the start-up fade" : "without it");
        Profile profile("Pailwick");
        profile.SetInt("Status", "Effect", effect);
        SetForegroundWindow(work);
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == work; }));
        DeleteFileW(StartupShortcutFile().c_str());
        PailwickProcess can;
        const HWND body = StartAndAwaitSetUp(can);
        ASSERT_TRUE(body);
        // The shortcut comes with the rest of set-up, after the first frame.
        EXPECT_TRUE(WaitUntil([] { return fs::exists(StartupShortcutFile()); })) << "the rest of set-up did not come";
        EXPECT_TRUE(IsWindowVisible(body));
        EXPECT_EQ(GetForegroundWindow(), work) << "the can took the activation";
        EXPECT_TRUE(can.Exit());
    }
    DestroyWindow(work);
}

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
