// The body window's set-up.
#include "BodyDlg.h"
#include "BodyTitle.h"
#include "StandardIcon.h"

#include "framework/Text.h"
#include "framework/Trace.h"
#include "framework/WorkingSet.h"
#include "lang/LanguageFiles.h"
#include "recyclebin/RecycleBinQuery.h"
#include "res/resource.h"
#include "shell/StartupShortcut.h"

#include <memory>

namespace {

constexpr UINT kDesktopWatchMilliseconds = 500;

// The label reads on its own fade-in thread what the worker last answered; the source holds it.
LabelTotalsSource LabelTotalsFrom(std::shared_ptr<const CKnownTotals> known) {
    return [known] {
        const RecycleBinTotals totals = known->Get();
        return LabelTotals{totals.itemCount, totals.totalBytes};
    };
}

}  // namespace

CBodyDlg::CBodyDlg(std::shared_ptr<const DriveSystem> driveSystem, const DisplaySystem& displaySystem,
                   const SoundOutput& soundOutput, std::shared_ptr<const FileOperation> files)
    : CDialog(IDD_BODY), displays(displaySystem), sounds(soundOutput), fileOperation(std::move(files)),
      bin(std::move(driveSystem)), label(LabelTotalsFrom(bin.Totals()), displays) {}

CBodyDlg::CBodyDlg(const DriveSystem& driveSystem, const DisplaySystem& displaySystem, const SoundOutput& soundOutput,
                   std::shared_ptr<const FileOperation> files)
    : CBodyDlg(std::shared_ptr<const DriveSystem>(&driveSystem, [](const DriveSystem*) {}), displaySystem, soundOutput,
               std::move(files)) {}

BOOL CBodyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(FromAscii(kBodyTitle));

    LoadSettings();
    languageTable.LoadLanguage(settings.language, WorkingDirectory());
    ChooseLabelTemplate(settings, languageTable);
    CorrectMediaPaths(settings);
    // The first question runs while the window is made ready; its answer chooses the first picture.
    StartRecycleBinWorker();

    // The layered style must be in place before the first drawing.
    ModifyStyleEx(WS_EX_CONTROLPARENT, WS_EX_LAYERED | WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    const POINT position = ReachableStoredPosition();
    // On the bottom, the window's own WM_WINDOWPOSCHANGING turns this into a move to the bottom.
    // Under Wine the move's own position messages then move it there explicitly. The window is
    // still hidden: it is activated once, when the dialog's loop shows it.
    SetWindowPos(settings.windowLevel == 1 ? HWND_TOP : HWND_TOPMOST, position.x, position.y, settings.size,
                 settings.size, SWP_NOACTIVATE);
    SetTimer(IDT_DESKTOP_WATCH, kDesktopWatchMilliseconds);
    label.Configure(GetSafeHwnd(), settings.label);

    AwaitFirstAnswer();
    picture.Choose(settings, bin.IsEmpty());
    picture.Measure();
    if (settings.effect)
        StartStartupFade();
    else
        DrawCan(BYTE(settings.alpha));
    SetTimer(IDT_POLL, UINT(settings.interval));
    // The rest of set-up waits until the dialog's loop has shown the can (OnShown).
    return TRUE;
}

// The dialog's loop shows the can only once no message waits, so what set-up posted would run
// first; making the Startup shortcut takes the shell's COM objects, about half a second at a
// first start.
void CBodyDlg::OnShown() {
    if (setUpState != SetUpState::Running) return;
    setUpState = SetUpState::Posted;
    if (!PostMessageW(hwnd, WM_FINISHSETUP, 0, 0)) FinishSetUp();
}

void CBodyDlg::FinishSetUp() {
    if (setUpState == SetUpState::Finished) return;
    setUpState = SetUpState::Finished;
    BringStartupShortcutInLine(settings.startup);
    // Switched off, nothing is written: a value left by an earlier run stays as it is.
    if (settings.hideTrashCan) WriteHideTrashCan(1);
    // The rest serves only a can that goes on running.
    if (programEnding) return;
    // Nothing shows a tool window's icon while the can comes up.
    icon = SetIconFromResource(IDI_PROGRAM);
    bin.WatchNotices();
    TrimWorkingSetOf(hwnd);
}

void CBodyDlg::StartStartupFade() {
    startupFade = BeginStartupFade(GetSafeHwnd(), settings.alpha);
    if (startupFade) return;
    // Without the thread the can would stay invisible; it shows at once instead, unfaded.
    TraceFailure("CreateThread");
    PostMessageW(GetSafeHwnd(), WM_FADEINDONE, 0, settings.alpha);
}
