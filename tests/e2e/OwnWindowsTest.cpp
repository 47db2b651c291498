// The can's own windows and the end of the program: Exit and the end of the session end it at
// once whatever is open, and nothing the open window had changed is kept; a second Edit opens no
// second settings dialog.
#include "recyclebin/RecycleBinQuery.h"
#include "res/resource.h"
#include "support/OwnedDialog.h"
#include "support/PailwickProcess.h"
#include "support/ProcessWindows.h"
#include "support/Profile.h"
#include "support/ShellQuestion.h"
#include "support/SolidWindow.h"
#include "support/TempFolder.h"
#include "support/Trash.h"

#include <gtest/gtest.h>
#include <commctrl.h>

#include <functional>

namespace {

// Long enough for a loaded machine, short against the 14 s the program once stayed.
constexpr DWORD kEndMilliseconds = 3000;

bool IsSettingsDialog(HWND window) {
    return IsDialog(window) && IsWindowVisible(window) && GetDlgItem(window, IDC_SIZE_TRACKBAR);
}

bool IsAboutBox(HWND window) { return IsDialog(window) && IsWindowVisible(window) && WindowTitle(window) == "About Pailwick"; }

bool IsOpenMenu(HWND window) { return WindowClass(window) == "#32768" && IsWindowVisible(window); }

// True when `upper` comes before `lower` in the desktop's z-order.
bool IsAbove(HWND upper, HWND lower) {
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (window == upper) return true;
        if (window == lower) return false;
    }
    return false;
}

// Starts the can without its start-up fade, so that Exit ends it at once; null when it did not come up.
HWND StartCan(const Profile& profile, PailwickProcess& can) {
    profile.SetInt("Status", "Effect", 0);
    return can.StartAndWaitForWindow();
}

// Each opens its window on the running can and gives it, or null when none came.
using Opener = std::function<HWND(DWORD processId, HWND body)>;

HWND OpenSettingsWithChanges(DWORD processId, HWND body) {
    PostMessageW(body, WM_COMMAND, IDM_EDIT, 0);
    HWND settings = WaitForProcessWindow(processId, IsSettingsDialog);
    if (!settings) return nullptr;
    // Both would show in the saved settings, had the dialog been taken.
    HWND sizes = GetDlgItem(settings, IDC_SIZE_TRACKBAR);
    SendMessageW(sizes, TBM_SETPOS, TRUE, 64);
    RedrawWindow(sizes, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    SendMessageW(GetDlgItem(settings, IDC_NO_MOVE), BM_CLICK, 0, 0);
    return settings;
}

// The Open dialog of a picture, owned by the settings dialog rather than by the can.
HWND OpenPictureChoice(DWORD processId, HWND body) {
    HWND settings = OpenSettingsWithChanges(processId, body);
    if (!settings) return nullptr;
    PostMessageW(settings, WM_COMMAND, MAKEWPARAM(IDC_EMPTY_PICTURE, BN_CLICKED), LPARAM(GetDlgItem(settings, IDC_EMPTY_PICTURE)));
    return WaitForOwnedDialog(processId, settings);
}

HWND OpenAbout(DWORD processId, HWND body) {
    PostMessageW(body, WM_COMMAND, IDM_ABOUT, 0);
    return WaitForProcessWindow(processId, IsAboutBox);
}

HWND OpenMenu(DWORD processId, HWND body) {
    RECT can{};
    GetWindowRect(body, &can);
    PostMessageW(body, WM_CONTEXTMENU, WPARAM(body), MAKELPARAM((can.left + can.right) / 2, (can.top + can.bottom) / 2));
    return WaitForProcessWindow(processId, IsOpenMenu);
}

HWND OpenShellQuestion(DWORD processId, HWND body) {
    PostMessageW(body, WM_COMMAND, IDM_EMPTY_RECYCLE_BIN, 0);
    return WaitForShellQuestion(processId);
}

// Each ends the program as the user or the system does.
using Ending = std::function<void(HWND body)>;

void PostExit(HWND body) { PostMessageW(body, WM_COMMAND, IDM_EXIT, 0); }

void EndSession(HWND body) {
    // Sent as the system sends it; the can has saved what it keeps when the call returns.
    DWORD_PTR result = 0;
    SendMessageTimeoutW(body, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 5000, &result);
}

}  // namespace

TEST(OwnWindows, ExitAndTheEndOfTheSessionEndTheProgramWhateverIsOpen) {
    const struct {
        const char* open;
        Opener opener;
    } windows[] = {
        {"nothing", nullptr},
        {"the settings dialog", OpenSettingsWithChanges},
        {"the settings dialog's Open dialog", OpenPictureChoice},
        {"the About box", OpenAbout},
        {"the context menu", OpenMenu},
        {"the shell's emptying question", OpenShellQuestion},
    };
    const struct {
        const char* name;
        Ending end;
    } endings[] = {{"Exit", PostExit}, {"the end of the session", EndSession}};

    TempFolder folder;
    ASSERT_TRUE(EmptyTrash());
    // A letter in the bin, so that Empty RecycleBin asks; it must still be there afterwards.
    ASSERT_TRUE(TrashFile(folder.WriteFile("letter.txt")));
    for (const auto& window : windows) {
        for (const auto& ending : endings) {
            SCOPED_TRACE(std::string(ending.name) + " with " + window.open + " open");
            Profile profile("Pailwick");
            PailwickProcess can;
            HWND body = StartCan(profile, can);
            ASSERT_TRUE(body);
            if (window.opener) {
                ASSERT_TRUE(window.opener(can.Id(), body)) << "it did not open";
            }

            ending.end(body);
            EXPECT_TRUE(can.WaitForExit(kEndMilliseconds)) << "the program is still running";
            EXPECT_EQ(profile.Int("Status", "Size"), 128u) << "saved, and as it was before";
            EXPECT_EQ(profile.Int("Status", "NoMove"), 0u);
            EXPECT_EQ(QueryRecycleBinTotals().itemCount, 1) << "nothing was emptied";
        }
    }
    EmptyTrash();
}

TEST(OwnWindows, ASecondEditBringsTheOpenDialogToTheFront) {
    Profile profile("Pailwick");
    PailwickProcess can;
    HWND body = StartCan(profile, can);
    ASSERT_TRUE(body);
    PostMessageW(body, WM_COMMAND, IDM_EDIT, 0);
    HWND settings = WaitForProcessWindow(can.Id(), IsSettingsDialog);
    ASSERT_TRUE(settings);
    // Another program's window comes over it.
    RECT area{};
    GetWindowRect(settings, &area);
    SolidWindow cover(RGB(0, 0, 255), area, WS_EX_TOOLWINDOW, WS_POPUP | WS_VISIBLE);
    ASSERT_TRUE(IsAbove(cover.get(), settings));

    // Sent, so that the command is over when the call returns: a second dialog would still run
    // inside it.
    DWORD_PTR result = 0;
    EXPECT_TRUE(SendMessageTimeoutW(body, WM_COMMAND, IDM_EDIT, 0, SMTO_NORMAL, 5000, &result))
        << "the second Edit did not come back";
    EXPECT_EQ(CountProcessWindows(can.Id(), IsSettingsDialog), 1);
    EXPECT_TRUE(IsAbove(settings, cover.get())) << "the open dialog is in front";

    PostMessageW(settings, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(settings); }));
    EXPECT_TRUE(can.Exit());
}
