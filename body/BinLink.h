// The can's link to the recycle bin: the worker that asks it, the shell's notices that wake the
// worker, and the busy icon while the recycle folders are searched. The window's thread never
// asks the bin itself; it takes the answers handed to it here and decides what they change.
#pragma once
#include "BinView.h"
#include "Settings.h"

#include "recyclebin/DriveSystem.h"
#include "recyclebin/RecycleBinWorker.h"
#include "recyclebin/RecycleFolderWay.h"
#include "recyclebin/ShellBinNotices.h"
#include "shell/SearchIndicator.h"

#include <memory>

class CBinLink {
public:
    // The worker and the questions it leaves behind at exit share the drives.
    explicit CBinLink(std::shared_ptr<const DriveSystem> drives);

    // Rebuilds the settings' recycle-folder list with the busy icon on the window; may turn to the
    // shell for good.
    void ScanFolders(HWND window, bool verify, CanSettings& settings);
    // The worker's first question starts at once, by the settings' folder way; with Trash
    // information on its answer carries the totals, for the label's first showing.
    void Start(HWND window, const CanSettings& settings);
    // From now on the shell's announcements wake the worker; it looks once more soon, for what
    // changed before. Registering takes a few milliseconds, so it waits until the can shows.
    void WatchNotices();
    // A question in flight runs on without the window; its answer goes nowhere, and the busy icon goes.
    void Stop();

    bool IsEmpty() const { return view.IsEmpty(); }
    bool Scanning() const { return searchIndicator.Showing(); }
    // What the worker last answered, for the label.
    const RecycleBinTotals& Totals() const { return totals; }

    // Answers begun before this are stale from now on.
    void LookAnew();
    // Like LookAnew, and the next question starts from the settings' folder way: the worker keeps
    // its own copy and hands it back with every answer.
    void LookAnew(const CanSettings& settings);
    // A scan on the way may have rebuilt the folder list or turned to the shell for good.
    static void KeepFolders(const RecycleBinAnswer& answer, CanSettings& settings);
    // The shell has just emptied the bin: it shows so at once, and a fresh answer confirms it.
    void Emptied();
    // The newest answer, unless it is stale; its totals become the known ones.
    bool TakeAnswer(RecycleBinAnswer& answer);
    // Waits, for at most that long, for an answer that is not stale and takes it. Only the answers
    // are taken from the queue; messages sent meanwhile are still answered, so the window never
    // stops responding while it waits.
    bool AwaitFreshAnswer(DWORD milliseconds, RecycleBinAnswer& answer);
    // As the worker's: an answer with the totals soon, and totals with every answer while followed.
    void WantTotals();
    void FollowTotals(bool follow);
    void Poll();

    // The window's messages for the link.
    LRESULT OnFolderScan(bool scanning);
    void OnSearchStep() { searchIndicator.Step(); }
    // Explorer has made a new notification area, which knows none of the icons shown before.
    void OnTaskbarCreated() { searchIndicator.AddAgain(); }
    LRESULT OnAnnounced(UINT message, WPARAM wParam, LPARAM lParam);
    void OnDrivesChanged();

private:
    void RegisterNotices();

    std::shared_ptr<const DriveSystem> drives;
    HWND window = nullptr;
    std::unique_ptr<CRecycleBinWorker> worker;
    CBinView view;
    CShellBinNotices notices;
    // Stepped by the window's own timer.
    CSearchIndicator searchIndicator;
    RecycleBinTotals totals;
};
