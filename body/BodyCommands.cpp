// The body window's commands: WM_COMMAND with the command identifier as the whole wParam.
#include "BodyDlg.h"
#include "Fades.h"

#include "res/resource.h"

bool CBodyDlg::OnCommand(WPARAM command) {
    switch (command) {
    case IDOK:
    case IDCANCEL:
        // Enter, Esc and a close request must not end the can; only Exit does.
        return true;
    case IDM_EXIT:
        OnExit();
        return true;
    }
    if (command >= IDM_LANGUAGE_FIRST) OnChooseLanguage(int(command - IDM_LANGUAGE_FIRST));
    return false;
}

void CBodyDlg::OnExit() {
    if (effect) RunExitFade(kFadeStepMilliseconds);
    EndDialog(0);
}
