// The folder way of asking whether the recycle bin is empty: the recycle folders decide, and a
// list that no longer fits the drives, or names a folder that has gone, is scanned again.
#pragma once
#include "FixedDrives.h"
#include "RecycleBinAnswer.h"

#include <functional>

// What a scan needs besides the drives. The caller keeps `system` alive while the scan runs.
struct FolderScan {
    const DriveSystem& system;
    // The user's SIDs, read afresh by every scan.
    std::function<CStringList()> listUserSids;
};

// One scan, reported before it starts and once it is over: rebuilds the list, and turns to the
// shell for good when the list does not hold exactly one folder per fixed drive.
void RunFolderScan(const FolderScan& scan, bool verify, RecycleFolderState& folders, const ScanReport& report);

// Answers for a state whose shell switch is off: scans first when the list's length differs
// from the number of fixed drives (and lets the shell answer if that scan turned to it); then
// the folders in list order. A folder that cannot be searched makes this call scan again and
// answer empty; the next call decides with the new list.
bool IsRecycleBinEmptyByFolders(const FolderScan& scan, const FixedDriveList& fixed, RecycleFolderState& folders,
                                const ScanReport& report);
