// The body window's messages.
#include "BodyDlg.h"
#include "Fades.h"
#include "ShellWindows.h"

#include "framework/LaterWindows.h"
#include "framework/Trace.h"
#include "res/resource.h"

#include <windowsx.h>

namespace {

void RepaintBeneath(HWND window) {
    // Whatever lies beneath the can's rectangle repaints, so no trace of an earlier frame stays.
    const RECT rect = WindowRectOf(window);
    RedrawWindow(GetDesktopWindow(), &rect, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

}  // namespace

LRESULT CBodyDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Registered messages have no constant for a case of their own; 0 is none registered.
    if (taskbarCreated && message == taskbarCreated) return OnTaskbarCreated();
    // Another start's /exit ends the can as Exit does.
    if (exitRequest && message == exitRequest) return OnExitRequest();
    switch (message) {
    // Handled here, and by the dialog's own handling after.
    case WM_DESTROY: OnDestroy(); break;
    case WM_ENDSESSION: OnEndSession(wParam != FALSE); break;
    case WM_WINDOWPOSCHANGING: OnWindowPosChanging(*reinterpret_cast<WINDOWPOS*>(lParam)); break;
    case WM_WINDOWPOSCHANGED: levelKeeper.OnWindowPosChanged(hwnd, *reinterpret_cast<const WINDOWPOS*>(lParam)); break;
    case WM_EXITSIZEMOVE: placement.KeepReachable(hwnd); break;
    case WM_ACTIVATE: levelKeeper.OnActivate(hwnd, LOWORD(wParam)); break;
    case WM_NCLBUTTONDOWN: HideLabel(); break;
    case WM_NCPAINT: RepaintBeneath(hwnd); break;
    case WM_NCLBUTTONDBLCLK: OpenBinWindow(hwnd, false); break;
    case WM_LBUTTONDBLCLK: OpenBinWindow(hwnd, false); break;
    case WM_NCRBUTTONUP: OnNcRButtonUp(); break;
    case WM_DEVICECHANGE: bin.OnDrivesChanged(); break;
    case WM_SETTINGCHANGE: OnSettingChange(reinterpret_cast<const wchar_t*>(lParam)); break;
    case WM_DISPLAYCHANGE: OnSettingChange(nullptr); break;
    // Handled here, or by the dialog's own handling when not.
    case WM_COMMAND: if (OnCommand(wParam)) return 0; break;
    case WM_GETOBJECT: if (const auto answer = accessible.OnGetObject(hwnd, wParam, lParam)) return *answer; break;
    // Handled here alone.
    case WM_NCHITTEST: return OnNcHitTest();
    case WM_NCRBUTTONDOWN: return OnNcRButtonDown();
    case WM_KEEPREACHABLE: placement.KeepReachable(hwnd); return 0;
    case WM_HOTKEY: return OnHotkey(wParam);
    case WM_KEYDOWN: return drops.OnKeyDown(wParam, bin.IsEmpty());
    case WM_RECYCLEBINANSWER: return OnRecycleBinAnswer();
    case WM_FOLDERSCAN: return bin.OnFolderScan(wParam != 0);
    case WM_BINANNOUNCED: return bin.OnAnnounced(message, wParam, lParam);
    case WM_DRIVEANNOUNCED: return bin.OnAnnounced(message, wParam, lParam);
    case WM_DROPDONE: return OnDropDone(wParam);
    case WM_PUTBACKDONE: return OnPutBackDone();
    case WM_RECYCLEBINEMPTIED: return OnEmptyingDone(wParam);
    // The can keeps its stored size in pixels, and its place, on a monitor of any scale: the
    // dialog manager, which would stretch it to the system's suggested rectangle, never sees the
    // message. The label follows its own monitor on a message of its own.
    case kDpiChangedMessage: return 0;
    case WM_MOVETOBOTTOM: return levelKeeper.OnMoveToBottom(hwnd);
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CBodyDlg::OnTimer(UINT_PTR id) {
    switch (id) {
    case IDT_CAN_FADE: fade.OnTimer(id); return;
    case IDT_POLL: return OnPoll();
    case IDT_DESKTOP_WATCH: return OnDesktopWatch();
    case IDT_SHELL_SETTLE: return OnShellSettled(hwnd);
    case IDT_SEARCH_STEP: return bin.OnSearchStep();
    case IDT_FINISH_SETUP: return FinishSetUp();
    }
}

LRESULT CBodyDlg::OnExitRequest() {
    EndProgram(true);
    return 0;
}

void CBodyDlg::DrawCan(BYTE opacity) const { picture.Draw(hwnd, settings.size, opacity); }

void CBodyDlg::FadeCan(const FadePlan& plan, std::function<void()> whenOver) {
    fade.Start(hwnd, [this, plan, whenOver = std::move(whenOver)](DWORD elapsed) {
        if (IsOver(plan, elapsed)) {
            whenOver();
            return CFadeRunner::kOver;
        }
        DrawCan(BYTE(OpacityAt(plan, elapsed)));
        return ToNextStep(plan, elapsed);
    });
}

void CBodyDlg::EndProgram(bool fadeOut) {
    // A second Exit while the first fades the can out changes nothing; the end of the session
    // cuts the fade short.
    if (fadeOut && programEnding && fade.Running()) return;
    programEnding = true;
    // An Exit that comes before the rest of set-up still finds the shortcut and the icon in line.
    FinishSetUp();
    ownDialogs.CloseAll(hwnd);
    HideLabel();
    // Replaces a start-up fade that still runs: two fades at once would flicker up and down.
    fade.Stop();
    if (!fadeOut || !Fades()) {
        EndDialog(0);
        return;
    }
    FadeCan(ExitFadePlan(settings.alpha), [this] { EndDialog(0); });
}

void CBodyDlg::OnDestroy() {
    KillTimer(IDT_POLL);
    KillTimer(IDT_DESKTOP_WATCH);
    hotkey.Unregister();
    bin.Stop();
    // The shell finishes the items it has in hand, within a bound; no sound follows. What is left
    // to put back is saved with the settings.
    settings.putBack = drops.Stop();
    if (!settingsRemoved) SaveSettings();
    // Both go twice harmlessly: after a WM_ENDSESSION the process may go on to a later
    // WM_DESTROY, which then finds the label and the icon already gone and leaves them alone.
    label.Destroy();
    icon.reset();
}

void CBodyDlg::OnEndSession(bool ending) {
    // Only a session that really ends takes the can down; when log-off or shutdown was
    // cancelled the can runs on as it was, with its timers.
    if (!ending) return;
    // The system may end the process as soon as this returns: a fade on the timer would never be
    // seen, and one drawn here would keep the session waiting. The can goes at once, and the
    // settings are saved here already, before the dialog's end has destroyed the window.
    EndProgram(false);
    OnDestroy();
}

LRESULT CBodyDlg::OnNcHitTest() {
    // The pointer is over the can's face: the label is wanted (its fade-in waits for the hover
    // delay and checks again).
    if (settings.showTrashInformation && !label.IsShown() && !programEnding) ShowLabel();
    // A caption everywhere lets the system drag the can by any point.
    return settings.lockedPosition ? HTCLIENT : HTCAPTION;
}

LRESULT CBodyDlg::OnNcRButtonDown() {
    HideLabel();
    // Wine's default handling of a right press on a caption waits for the release itself and
    // swallows it, so WM_NCRBUTTONUP, where the menu opens, would never come. The can has no
    // system menu, so on Windows the default shows nothing here either.
    return 0;
}

void CBodyDlg::ShowLabel() {
    // Fresh totals arrive while the fade-in waits for the hover delay, where the bin answers
    // quickly; otherwise the label tells the last ones.
    bin.WantTotals();
    // Shown, it follows the bin.
    bin.FollowTotals(true);
    // Made when first wanted: until the pointer rests on the can no label is needed, and making its
    // window at set-up would keep the can that much longer off the screen.
    if (!label.GetSafeHwnd() && !programEnding && !label.Create()) TraceFailure("CreateWindowExW");
    label.Show();
}

// A press on the can (its whole face is caption), its menu or a change of the desktop ends the label.
void CBodyDlg::HideLabel() {
    if (settings.showTrashInformation && label.IsShown()) label.Hide(true);
}

void CBodyDlg::OnDropFiles(HDROP drop) { drops.OnDropFiles(hwnd, drop); }

void CBodyDlg::OnDesktopWatch() {
    if (!levelKeeper.DesktopViewChanged()) return;
    HideLabel();
    levelKeeper.FollowDesktop(hwnd);
}

LRESULT CBodyDlg::OnHotkey(WPARAM id) {
    if (id != WPARAM(CCanHotkey::kId)) return 0;
    HideLabel();
    // Even on the bottom level the can stands above the other windows while its menu is open.
    levelKeeper.HoldForward(hwnd);
    // The shortcut's press gives this program the right to take the foreground.
    if (!SetForegroundWindow(hwnd)) TraceFailure("SetForegroundWindow");
    // As the menu key opens it: on the can. The menu's loop returns once it has closed.
    OnContextMenu(hwnd, POINT{-1, -1});
    levelKeeper.Release(hwnd);
    return 0;
}

LRESULT CBodyDlg::OnTaskbarCreated() {
    bin.OnTaskbarCreated();
    levelKeeper.OnDesktopMadeAnew(hwnd);
    return 0;
}

void CBodyDlg::OnSettingChange(const wchar_t* area) {
    menu.OnSettingChange(area);
    placement.OnDisplaysChanged(hwnd);
    bin.OnDrivesChanged();
}

