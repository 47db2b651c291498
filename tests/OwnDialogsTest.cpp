// The can's own dialogs: one of each template at a time, brought to the front when asked for
// again, and all of them closed as cancelled at the end.
#include "body/AboutDlg.h"
#include "body/OwnDialogs.h"
#include "res/resource.h"
#include "support/StandInDesktop.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Timer callbacks carry no context of their own: the steps run inside the dialog's loop are kept here.
std::function<void()> steps;

void CALLBACK RunSteps(HWND, UINT, UINT_PTR id, DWORD) {
    // Killed first: the dialog's loop would run it again.
    KillTimer(nullptr, id);
    steps();
}

}  // namespace

TEST(OwnDialogs, ARunningDialogIsKnownByItsTemplateUntilItIsClosed) {
    HWND owner = CreateTestWindow("PailwickDialogOwner", "owner", WS_POPUP | WS_VISIBLE, nullptr);
    ASSERT_TRUE(owner);
    COwnDialogs dialogs;
    const CLanguageTable texts;
    CAboutDlg about(owner, texts);
    bool frontWhileRunning = false, otherWhileRunning = true;
    steps = [&] {
        frontWhileRunning = dialogs.BringToFront(IDD_ABOUT);
        otherWhileRunning = dialogs.BringToFront(IDD_SETTINGS);
        EXPECT_EQ(GetForegroundWindow(), about.GetSafeHwnd());
        dialogs.CloseAll(owner);
    };
    EXPECT_FALSE(dialogs.BringToFront(IDD_ABOUT)) << "before it runs";
    SetTimer(nullptr, 0, 0, RunSteps);
    EXPECT_EQ(dialogs.Run(about), IDCANCEL) << "closed as cancelled";
    EXPECT_TRUE(frontWhileRunning);
    EXPECT_FALSE(otherWhileRunning);
    EXPECT_FALSE(dialogs.BringToFront(IDD_ABOUT)) << "once it has ended";
    DestroyWindow(owner);
}
