// The body window's commands: WM_COMMAND with the command identifier as the whole wParam.
#include "AboutDlg.h"
#include "BodyDlg.h"
#include "Fades.h"
#include "SizeCommands.h"

#include "res/resource.h"
#include "shell/RecycleBinVerbs.h"

namespace {

// The shell's own windows need a moment before the working set is worth trimming.
constexpr DWORD kShellSettleMilliseconds = 1000;
// How long the sound after emptying waits for the bin's new state.
constexpr DWORD kEmptiedAnswerMilliseconds = 2000;

void Toggle(int& value) { value = value ? 0 : 1; }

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
        OnExit();
        return true;
    case IDM_EMPTY_RECYCLE_BIN:
        OnEmptyRecycleBin();
        return true;
    case IDM_OPEN:
    case IDM_EXPLORE:
        OnOpenRecycleBin(command);
        return true;
    case IDM_PROPERTIES:
        OnRecycleBinProperties();
        return true;
    case IDM_PLAY_SOUND:
        Toggle(sound);
        return true;
    case IDM_LOCKED_POSITION:
        Toggle(noMove);
        return true;
    case IDM_TRASH_INFORMATION:
        OnTrashInformation();
        return true;
    case IDM_EDIT:
        OnEdit();
        return true;
    }
    if (command >= IDM_LANGUAGE_FIRST) OnChooseLanguage(int(command - IDM_LANGUAGE_FIRST));
    return false;
}

void CBodyDlg::OnTrashInformation() {
    Toggle(toolTip);
    if (!toolTip && label.IsShown()) label.Hide(true);
}

void CBodyDlg::OnAbout() {
    CAboutDlg about;
    about.DoModal();
    TrimWorkingSet();
}

void CBodyDlg::OnExit() {
    if (effect) RunExitFade(kFadeStepMilliseconds);
    EndDialog(0);
}

void CBodyDlg::OnSize(int pixels) {
    size = pixels;
    const std::wstring shown = currentPicture;
    ChoosePicture();
    if (currentPicture != shown) MeasurePicture();
    DrawCan(GetSafeHwnd(), currentPicture, size, BYTE(alpha));
}

void CBodyDlg::OnEmptyRecycleBin() {
    // A refusal at the shell's question, or a failure, stays silent; so does a bin that the
    // worker does not answer for in time, or that is still not empty. Either way an answer
    // begun before the emptying is stale from here on.
    if (EmptyRecycleBin()) {
        OnRecycleBinEmptied();
        if (sound && AskAnew(kEmptiedAnswerMilliseconds) && IsRecycleBinEmpty()) sounds.Play(emptySound);
    }
    Sleep(kShellSettleMilliseconds);
    TrimWorkingSet();
}

void CBodyDlg::OnOpenRecycleBin(WPARAM command) {
    OpenRecycleBin(command == IDM_EXPLORE);
    TrimWorkingSet();
}

void CBodyDlg::OnRecycleBinProperties() {
    ShowRecycleBinProperties();
    Sleep(kShellSettleMilliseconds);
    TrimWorkingSet();
}
