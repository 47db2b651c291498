// The machine's recycle bin as the worker asks it.
#include "SystemRecycleBin.h"

CSystemRecycleBin::CSystemRecycleBin(std::shared_ptr<const DriveSystem> drives, FolderWay way)
    : system(std::move(drives)), folderWay(std::move(way)) {}

FixedDriveList CSystemRecycleBin::ListDrives(bool withFileSystems) { return ListFixedDrives(*system, withFileSystems); }

bool CSystemRecycleBin::IsEmpty(const FixedDriveList& drives, RecycleFolderState& folders) {
    if (!folders.useShellQuery && folderWay) return folderWay(drives, folders);
    return IsRecycleBinEmptyByShell(*system, drives);
}

RecycleBinTotals CSystemRecycleBin::Totals(const FixedDriveList& drives) { return QueryRecycleBinTotals(*system, drives); }

BinPlaces CSystemRecycleBin::Places(const FixedDriveList& drives, const RecycleFolderState& folders) {
    // Without a folder way the folders decide nothing, so notices on them would cover nothing.
    if (!folderWay) {
        RecycleFolderState shellOnly;
        return FindBinPlaces(shellOnly, int(drives.size()));
    }
    return FindBinPlaces(folders, int(drives.size()));
}
