// The body window's set-up, and its settings read at the start and written at the end.
#include "BodyDlg.h"
#include "Fades.h"
#include "BodyTitle.h"
#include "ExitRequest.h"
#include "ShellWindows.h"
#include "StandardIcon.h"

#include "framework/ProgramPath.h"
#include "framework/Text.h"
#include "framework/Trace.h"
#include "framework/WinApp.h"
#include "framework/WorkingSet.h"
#include "recyclebin/RecycleBinQuery.h"
#include "res/resource.h"
#include "shell/StartupShortcut.h"

#include <memory>

namespace {

constexpr UINT kDesktopWatchMilliseconds = 500;
constexpr DWORD kFirstAnswerMilliseconds = 500;

// The label tells what the worker last answered; it reads it on the can's thread, and the label
// goes before the link when the can is destroyed.
LabelTotalsSource LabelTotalsFrom(const CBinLink& bin) {
    return [&bin] {
        const RecycleBinTotals& totals = bin.Totals();
        return LabelTotals{totals.itemCount, totals.totalBytes};
    };
}

}  // namespace

CBodyDlg::CBodyDlg(CWinApp& settingsProfile, std::shared_ptr<const DriveSystem> driveSystem, const DisplaySystem& displaySystem,
                   const SoundOutput& soundOutput, std::shared_ptr<const FileOperation> files,
                   const UserPreferences& userPreferences, const DarkModeCalls& darkMode)
    : CDialog(IDD_BODY), profile(settingsProfile), sounds(soundOutput), preferences(userPreferences),
      menu(displaySystem, preferences, darkMode), bin(std::move(driveSystem)), drops(std::move(files)),
      accessible([this] { return FactsForTools(); }, [this] { OpenBinWindow(hwnd, false); }),
      placement(displaySystem, label), label(LabelTotalsFrom(bin), displaySystem, nullptr, preferences) {}

CBodyDlg::CBodyDlg(CWinApp& settingsProfile, const DriveSystem& driveSystem, const DisplaySystem& displaySystem,
                   const SoundOutput& soundOutput,
                   std::shared_ptr<const FileOperation> files, const UserPreferences& userPreferences,
                   const DarkModeCalls& darkMode)
    : CBodyDlg(settingsProfile, std::shared_ptr<const DriveSystem>(&driveSystem, [](const DriveSystem*) {}), displaySystem,
               soundOutput,
               std::move(files), userPreferences, darkMode) {}

BOOL CBodyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(FromAscii(kBodyTitle));
    exitRequest = ExitRequestMessage(profile.AppName());

    LoadSettings();
    // The first question runs while the window is made ready; its answer chooses the first picture.
    bin.Start(GetSafeHwnd(), settings);
    // A fresh profile speaks the user's own language where a language file serves it.
    if (settings.language.empty())
        settings.language = languageTable.NameForLanguage(GetUserDefaultUILanguage(), RunningProgramFolder());
    languageTable.LoadLanguage(settings.language, RunningProgramFolder());
    ChooseLabelLanguage(settings, languageTable);
    CorrectMediaPaths(settings);

    // The layered style must be in place before the first drawing.
    ModifyStyleEx(WS_EX_CONTROLPARENT, WS_EX_LAYERED | WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    const POINT position = placement.ReachableStored(settings.position, settings.size);
    // On the bottom, the window's own WM_WINDOWPOSCHANGING turns this into a move to the bottom.
    // Under Wine the move's own position messages then move it there explicitly. The window is
    // still hidden: set-up shows it at its end.
    SetWindowPos(settings.windowLevel == WindowLevel::Normal ? HWND_TOP : HWND_TOPMOST, position.x, position.y, settings.size,
                 settings.size, SWP_NOACTIVATE);
    SetTimer(IDT_DESKTOP_WATCH, kDesktopWatchMilliseconds);
    label.Configure(GetSafeHwnd(), settings.label);

    // The can's first drawing should show the right picture, but a slow bin must not hold the
    // start for long: after this the can starts with what it has and changes when the answer comes.
    RecycleBinAnswer firstAnswer;
    if (bin.AwaitFreshAnswer(kFirstAnswerMilliseconds, firstAnswer)) TakeRecycleBinAnswer(firstAnswer);
    picture.Choose(settings, bin.IsEmpty());
    picture.Measure();
    if (Fades())
        FadeCan(StartupFadePlan(settings.alpha), [this] { DrawCan(BYTE(FadeOpacity(settings.alpha))); });
    else
        DrawCan(BYTE(settings.alpha));
    SetTimer(IDT_POLL, UINT(settings.interval));
    // Shown here, without the activation the dialog's loop would give it: a can that starts with
    // Windows leaves the keyboard where the user is typing.
    ShowWindow(SW_SHOWNOACTIVATE);
    setUpState = SetUpState::Shown;
    // The rest waits until the thread has been idle once: Wine hands a window's new pixels to the
    // X server then, and making the Startup shortcut takes the shell's COM objects, about half a
    // second at a first start.
    if (!::SetTimer(hwnd, IDT_FINISH_SETUP, USER_TIMER_MINIMUM, nullptr)) {
        TraceFailure("SetTimer");
        FinishSetUp();
    }
    // FALSE: the dialog manager would give the focus to the can itself, now visible, and so
    // activate it.
    return FALSE;
}

void CBodyDlg::OnWindowPosChanging(WINDOWPOS& position) {
    // The loop shows the dialog with SW_SHOWNORMAL the first time no message waits, before the
    // rest of set-up; Windows activates a visible window for it (Wine changes nothing).
    if (setUpState == SetUpState::Shown && (position.flags & SWP_SHOWWINDOW)) position.flags |= SWP_NOACTIVATE;
    levelKeeper.OnWindowPosChanging(position);
}

void CBodyDlg::FinishSetUp() {
    KillTimer(IDT_FINISH_SETUP);
    if (setUpState == SetUpState::Finished) return;
    setUpState = SetUpState::Finished;
    BringStartupShortcutInLine(settings.startWithWindows);
    // Switched off, nothing is written: a value left by an earlier run stays as it is.
    if (settings.hideStandardIcon) WriteHideTrashCan(1);
    // The rest serves only a can that goes on running.
    if (programEnding) return;
    // Nothing shows a tool window's icon while the can comes up.
    icon = SetIconFromResource(IDI_PROGRAM);
    // Held by another program since the last session: it stays stored, for a session it is free in.
    hotkey.Register(hwnd, settings.hotkey);
    bin.WatchNotices();
    // The drops an earlier run left to put back: those whose items have left the bin meanwhile go.
    drops.Resume(hwnd);
    TrimWorkingSetOf(hwnd);
}


void CBodyDlg::LoadSettings() {
    const CWinApp& app = profile;
    settings = ReadCanSettings(app, ThisMachine());
    drops.Keep(std::move(settings.putBack));
    // No list saved yet: candidates from the registry alone, checked on disk by the first question.
    if (!settings.askShell && !FolderListStored(app)) bin.ScanFolders(GetSafeHwnd(), false, settings);
}

void CBodyDlg::SaveSettings() {
    const RECT rect = GetWindowRect();
    settings.position = POINT{rect.left, rect.top};
    WriteCanSettings(profile, settings);
}
