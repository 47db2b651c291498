// The folder way of asking whether the recycle bin is empty, with the scans it runs.
#include "RecycleFolderWay.h"

#include "RecycleBinQuery.h"
#include "RecycleFolderCount.h"
#include "RecycleFolderScan.h"

void RunFolderScan(const FolderScan& scan, bool verify, RecycleFolderState& folders, const ScanReport& report) {
    if (report) report(true);
    const CStringList sids = scan.listUserSids ? scan.listUserSids() : CStringList();
    if (!ScanRecycleFolders(scan.system, sids, verify, folders.recycleFolders)) folders.askShell = true;
    if (report) report(false);
}

bool IsRecycleBinEmptyByFolders(const FolderScan& scan, const FixedDriveList& fixed, RecycleFolderState& folders,
                                const ScanReport& report) {
    const int fixedDrives = int(fixed.size());
    // With no fixed drive at all there is nothing to verify, and the scan lists nothing.
    if (fixedDrives != folders.recycleFolders.GetCount()) RunFolderScan(scan, fixedDrives != 0, folders, report);
    if (folders.askShell) return IsRecycleBinEmptyByShell(scan.system, fixed);
    switch (InspectRecycleFolders(folders.recycleFolders)) {
        case FolderVerdict::Full:
            return false;
        case FolderVerdict::Unreadable:
            RunFolderScan(scan, CountFixedDrives(scan.system) != 0, folders, report);
            return true;
        case FolderVerdict::Empty:
            break;
    }
    return true;
}
