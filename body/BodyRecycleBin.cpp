// The body window's view of the recycle bin: the worker asks, the window takes its answers.
#include "BodyDlg.h"
#include "RegistryHelper.h"

#include "framework/Text.h"
#include "framework/WorkingSet.h"
#include "res/resource.h"

namespace {
// The can's first drawing should show the right picture, but a slow bin must not hold the start
// for long: after this the can starts with what it has and changes when the answer comes.
constexpr DWORD kFirstAnswerMilliseconds = 500;

// Nothing in it points into the window, so the worker's thread may run it while the window
// goes on, and after the window has gone.
FolderScan MakeFolderScan(const DriveSystem& system) {
    auto listUserSids = [] {
        CStringList sids;
        CRegistryHelper().ListUserSids(HKEY_CURRENT_USER, kProtectedStorageKey, sids);
        return sids;
    };
    return FolderScan{system, listUserSids};
}

}  // namespace

RecycleFolderState CBodyDlg::FolderState() const {
    return RecycleFolderState{settings.useShellQuery != 0, settings.recycleFolders};
}

// Rebuilds the recycle-folder list with the busy icon showing; may turn to the shell for good.
void CBodyDlg::ScanRecycleFolders(int verify) {
    RecycleFolderState state = FolderState();
    RunFolderScan(MakeFolderScan(*drives), verify != 0, state, [this](bool scanning) { OnFolderScan(scanning); });
    settings.useShellQuery = state.useShellQuery ? 1 : 0;
    settings.recycleFolders = state.recycleFolders;
}

// The folder way's question as the worker runs it, on its own thread.
CSystemRecycleBin::FolderWay CBodyDlg::MakeFolderWay() const {
    return [system = drives](const FixedDriveList& fixed, RecycleFolderState& folders, const ScanReport& report) {
        return IsRecycleBinEmptyByFolders(MakeFolderScan(*system), fixed, folders, report);
    };
}

LRESULT CBodyDlg::OnFolderScan(bool scanning) {
    if (scanning) {
        searchIndicator.Show(GetSafeHwnd());
        return 0;
    }
    searchIndicator.Hide();
    // A search reads the directories of whole drives; what it touched need not stay in memory.
    TrimWorkingSetOf(hwnd);
    return 0;
}

void CBodyDlg::StartRecycleBinWorker() {
    // The worker's first question starts at once.
    recycleBin = std::make_unique<CRecycleBinWorker>(std::make_unique<CSystemRecycleBin>(drives, MakeFolderWay()),
                                                     FolderState(), GetSafeHwnd(), WM_RECYCLEBINANSWER, WM_FOLDERSCAN);
    RegisterBinNotices();
    // The label's first showing then has totals to tell.
    if (settings.toolTip) recycleBin->WantTotals();
    AwaitFreshAnswer(kFirstAnswerMilliseconds);
}

void CBodyDlg::OnRecycleBinEmptied() {
    // The fresh answer confirms what the can shows at once.
    binView.Emptied();
    // Whatever the last drop recycled is gone with the rest.
    if (dropWorker) dropWorker->Forget();
    ShowChosenPicture();
    LookAnew();
}

// Answers begun before this are stale from now on.
void CBodyDlg::LookAnew() {
    if (recycleBin) binView.RefuseAnswersBefore(recycleBin->LookNow());
}

// LookAnew, then waits for the fresh answer for at most that long and shows its choice; false
// when none came in time.
bool CBodyDlg::AskAnew(DWORD milliseconds) {
    if (!recycleBin) return false;
    LookAnew();
    if (!AwaitFreshAnswer(milliseconds)) return false;
    ShowChosenPicture();
    return true;
}

// Waits, for at most the given time, for an answer that is not stale and takes it.
bool CBodyDlg::AwaitFreshAnswer(DWORD milliseconds) {
    // Only the answer is taken from the queue; messages sent meanwhile are still answered, so
    // the window never stops responding while it waits.
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        // A search the question begins meanwhile shows its busy icon at once.
        while (PeekMessageW(&message, GetSafeHwnd(), WM_FOLDERSCAN, WM_FOLDERSCAN, PM_REMOVE)) OnFolderScan(message.wParam != 0);
        while (PeekMessageW(&message, GetSafeHwnd(), WM_RECYCLEBINANSWER, WM_RECYCLEBINANSWER, PM_REMOVE))
            if (TakeRecycleBinAnswer()) return true;
        const DWORD spent = GetTickCount() - start;
        if (spent >= milliseconds) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - spent, QS_POSTMESSAGE | QS_SENDMESSAGE);
    }
}

// True when an answer was taken that is not stale; the first fresh one after an emptying may
// sound it.
bool CBodyDlg::TakeRecycleBinAnswer() {
    RecycleBinAnswer answer;
    if (!recycleBin || !recycleBin->TakeAnswer(answer) || !binView.Accept(answer)) return false;
    if (answer.hasTotals) {
        knownTotals->Set(answer.totals);
        if (label.IsShown()) label.Refresh();
    }
    // Once the label has gone, the answers need no totals any more.
    recycleBin->FollowTotals(settings.toolTip && label.IsShown());
    // A scan on the way may have rebuilt the folder list or turned to the shell for good.
    settings.useShellQuery = answer.folders.useShellQuery ? 1 : 0;
    settings.recycleFolders = answer.folders.recycleFolders;
    if (emptying.SoundDue(binView.IsEmpty(), GetTickCount())) sounds.Play(settings.emptySound);
    return true;
}

LRESULT CBodyDlg::OnRecycleBinAnswer() {
    if (TakeRecycleBinAnswer()) ShowChosenPicture();
    return 0;
}

// Redraws when the answer changed which picture shows.
void CBodyDlg::ShowChosenPicture() {
    if (!picture.Choose(settings, binView.IsEmpty())) return;
    picture.Measure();
    DrawCan(BYTE(settings.alpha));
}

void CBodyDlg::OnDrivesChanged() {
    if (!recycleBin) return;
    recycleBin->DrivesChanged();
    RegisterBinNotices();
}

// The shell's announcements reach the worker as a wake-up; the fixed drives' roots are
// registered again whenever drives come or go.
void CBodyDlg::RegisterBinNotices() {
    std::vector<std::wstring> roots;
    for (const FixedDrive& drive : ListFixedDrives(*drives, false)) roots.push_back(Widen(drives->RootFolder(drive.root.c_str())));
    binNotices.Register(GetSafeHwnd(), WM_BINANNOUNCED, WM_DRIVEANNOUNCED, roots);
}

LRESULT CBodyDlg::OnBinAnnounced(UINT message, WPARAM wParam, LPARAM lParam) {
    if (recycleBin && binNotices.IsBinChange(message, wParam, lParam)) recycleBin->Announced();
    return 0;
}

void CBodyDlg::ShowLabel() {
    // Fresh totals arrive while the fade-in waits for the hover delay, where the bin answers
    // quickly; otherwise the label tells the last ones.
    if (recycleBin) {
        recycleBin->WantTotals();
        // Shown, it follows the bin.
        recycleBin->FollowTotals(true);
    }
    label.Show();
}
