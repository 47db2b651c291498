// The can's link to the recycle bin: the worker, the shell's notices and the busy icon.
#include "BinLink.h"
#include "RegistryHelper.h"

#include "framework/WorkingSet.h"
#include "recyclebin/FixedDrives.h"
#include "recyclebin/SystemRecycleBin.h"
#include "res/resource.h"

#include <string>
#include <vector>

namespace {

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

// The folder way's question as the worker runs it, on its own thread.
CSystemRecycleBin::FolderWay MakeFolderWay(std::shared_ptr<const DriveSystem> drives) {
    return [system = std::move(drives)](const FixedDriveList& fixed, RecycleFolderState& folders,
                                        const ScanReport& report) {
        return IsRecycleBinEmptyByFolders(MakeFolderScan(*system), fixed, folders, report);
    };
}

RecycleFolderState FolderState(const CanSettings& settings) {
    return RecycleFolderState{settings.askShell, settings.recycleFolders};
}

void KeepFolderState(const RecycleFolderState& state, CanSettings& settings) {
    settings.askShell = state.askShell;
    settings.recycleFolders = state.recycleFolders;
}

}  // namespace

CBinLink::CBinLink(std::shared_ptr<const DriveSystem> driveSystem)
    : drives(std::move(driveSystem)), searchIndicator(IDT_SEARCH_STEP) {}

void CBinLink::ScanFolders(HWND target, bool verify, CanSettings& settings) {
    window = target;
    RecycleFolderState folders = FolderState(settings);
    RunFolderScan(MakeFolderScan(*drives), verify, folders, [this](bool scanning) { OnFolderScan(scanning); });
    KeepFolderState(folders, settings);
}

void CBinLink::Start(HWND target, const CanSettings& settings) {
    window = target;
    worker = std::make_unique<CRecycleBinWorker>(std::make_unique<CSystemRecycleBin>(drives, MakeFolderWay(drives)),
                                                 FolderState(settings), window, WM_RECYCLEBINANSWER, WM_FOLDERSCAN);
    if (settings.showTrashInformation) worker->WantTotals();
}

void CBinLink::WatchNotices() {
    if (!worker) return;
    RegisterNotices();
    // What changed between the first question and the registration was announced to no one.
    worker->Announced();
}

void CBinLink::Stop() {
    // A scan in flight goes on without the window; its icon must not stay behind in the tray.
    searchIndicator.Hide();
    notices.Deregister();
    worker.reset();
}

void CBinLink::LookAnew() {
    if (worker) view.RefuseAnswersBefore(worker->LookNow());
}

void CBinLink::LookAnew(const CanSettings& settings) {
    if (worker) view.RefuseAnswersBefore(worker->LookNow(FolderState(settings)));
}

void CBinLink::KeepFolders(const RecycleBinAnswer& answer, CanSettings& settings) {
    KeepFolderState(answer.folders, settings);
}

void CBinLink::Emptied() {
    view.Emptied();
    LookAnew();
}

bool CBinLink::TakeAnswer(RecycleBinAnswer& answer) {
    if (!worker || !worker->TakeAnswer(answer) || !view.Accept(answer)) return false;
    if (answer.hasTotals) totals = answer.totals;
    return true;
}

bool CBinLink::AwaitFreshAnswer(DWORD milliseconds, RecycleBinAnswer& answer) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        // A search the question begins meanwhile shows its busy icon at once.
        while (PeekMessageW(&message, window, WM_FOLDERSCAN, WM_FOLDERSCAN, PM_REMOVE)) OnFolderScan(message.wParam != 0);
        while (PeekMessageW(&message, window, WM_RECYCLEBINANSWER, WM_RECYCLEBINANSWER, PM_REMOVE))
            if (TakeAnswer(answer)) return true;
        const DWORD spent = GetTickCount() - start;
        if (spent >= milliseconds) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - spent, QS_POSTMESSAGE | QS_SENDMESSAGE);
    }
}

void CBinLink::WantTotals() {
    if (worker) worker->WantTotals();
}

void CBinLink::FollowTotals(bool follow) {
    if (worker) worker->FollowTotals(follow);
}

void CBinLink::Poll() {
    if (worker) worker->Poll();
}

LRESULT CBinLink::OnFolderScan(bool scanning) {
    if (scanning) {
        searchIndicator.Show(window);
        return 0;
    }
    searchIndicator.Hide();
    // A search reads the directories of whole drives; what it touched need not stay in memory.
    TrimWorkingSetOf(window);
    return 0;
}

LRESULT CBinLink::OnAnnounced(UINT message, WPARAM wParam, LPARAM lParam) {
    if (worker && notices.IsBinChange(message, wParam, lParam)) worker->Announced();
    return 0;
}

void CBinLink::OnDrivesChanged() {
    if (!worker) return;
    worker->DrivesChanged();
    RegisterNotices();
}

// The shell's announcements reach the worker as a wake-up; the fixed drives' roots are
// registered again whenever drives come or go.
void CBinLink::RegisterNotices() {
    std::vector<std::wstring> roots;
    for (const FixedDrive& drive : ListFixedDrives(*drives, false)) roots.push_back(drives->RootFolder(drive.root.c_str()));
    notices.Register(window, WM_BINANNOUNCED, WM_DRIVEANNOUNCED, roots);
}
