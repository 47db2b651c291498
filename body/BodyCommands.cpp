// The body window's commands: WM_COMMAND with the command identifier as the whole wParam, and
// what the ones that hand work to the shell or end the program do.
#include "AboutDlg.h"
#include "BodyDlg.h"
#include "Removal.h"
#include "ShellWindows.h"
#include "SizeCommands.h"

#include "framework/Trace.h"
#include "framework/WorkingSet.h"
#include "res/resource.h"

namespace {

void Toggle(bool& value) { value = !value; }

}  // namespace

bool CBodyDlg::OnCommand(WPARAM command) {
    if (const int pixels = SizeOfCommand(command)) {
        OnSize(pixels);
        return true;
    }
    switch (command) {
    case IDOK:
    case IDCANCEL:
        // Enter, Esc and a close request must not end the can; only Exit does.
        return true;
    case IDM_ABOUT:
        OnAbout();
        return true;
    case IDM_EXIT:
        EndProgram(true);
        return true;
    case IDM_EMPTY_RECYCLE_BIN:
        // The question and the deletions take their time (seconds for thousands of items): the
        // can goes on answering meanwhile, disabled while the question it owns is up.
        emptying.Begin(hwnd);
        return true;
    case IDM_OPEN:
    case IDM_EXPLORE:
        OpenBinWindow(hwnd, command == IDM_EXPLORE);
        return true;
    case IDM_PROPERTIES:
        ShowBinProperties(hwnd);
        return true;
    case IDM_PLAY_SOUND:
        Toggle(settings.playSounds);
        return true;
    case IDM_LOCKED_POSITION:
        Toggle(settings.lockedPosition);
        return true;
    case IDM_TRASH_INFORMATION:
        OnTrashInformation();
        return true;
    case IDM_EDIT:
        OnEdit();
        return true;
    case IDM_PUT_BACK:
        drops.OnPutBack(bin.IsEmpty());
        return true;
    case IDM_REMOVE:
        OnRemove();
        return true;
    }
    if (command >= IDM_LANGUAGE_FIRST) OnChooseLanguage(int(command - IDM_LANGUAGE_FIRST));
    return false;
}

void CBodyDlg::OnAbout() {
    if (ownDialogs.BringToFront(IDD_ABOUT)) return;
    // Owned, so the can takes no clicks while it runs.
    CAboutDlg about(GetSafeHwnd(), languageTable);
    ownDialogs.Run(about);
    TrimWorkingSetOf(hwnd);
}

void CBodyDlg::OnTrashInformation() {
    Toggle(settings.showTrashInformation);
    if (!settings.showTrashInformation && label.IsShown()) label.Hide(true);
}

void CBodyDlg::OnSize(int pixels) {
    settings.size = pixels;
    if (picture.Choose(settings, bin.IsEmpty())) picture.Measure();
    DrawCan(BYTE(settings.alpha));
}

void CBodyDlg::OnRemove() {
    if (!UserConfirmsRemoval(GetSafeHwnd(), languageTable)) return;
    // The normal exit writes the settings back; from here on it must not.
    settingsRemoved = true;
    if (!RemoveFromComputer(profile, settings.hideStandardIcon)) TraceFailure("DeleteProfile");
    EndProgram(true);
}
