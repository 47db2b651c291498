// The machine's recycle bin as the worker asks it.
#include "SystemRecycleBin.h"

#include "UserSid.h"
#include "framework/SystemVersion.h"

CSystemRecycleBin::CSystemRecycleBin(std::shared_ptr<const DriveSystem> drives, FolderWay way)
    : system(std::move(drives)),
      folderWay(std::move(way)),
      sid(CurrentUserSid()),
      layout(IsVistaOrLater(SystemVersion()) ? BinLayout::Vista : BinLayout::Legacy) {}

FixedDriveList CSystemRecycleBin::ListDrives(bool withFileSystems) {
    // The old layout names a drive's recycle folder by its file system.
    return ListFixedDrives(*system, withFileSystems || layout == BinLayout::Legacy);
}

bool CSystemRecycleBin::IsEmpty(const FixedDriveList& drives, RecycleFolderState& folders, const ScanReport& report) {
    if (!folders.askShell && folderWay) return folderWay(drives, folders, report);
    return IsRecycleBinEmptyByShell(*system, drives);
}

RecycleBinTotals CSystemRecycleBin::Totals(const FixedDriveList& drives) { return QueryRecycleBinTotals(*system, drives); }

bool CSystemRecycleBin::IsEmptyWithTotals(const FixedDriveList& drives, RecycleFolderState& folders,
                                          const ScanReport& report, RecycleBinTotals& totals) {
    if (!folders.askShell && folderWay)
        return RecycleBinQuestions::IsEmptyWithTotals(drives, folders, report, totals);
    const ShellBinAnswer answer = AskShellWithTotals(*system, drives);
    totals = answer.totals;
    return answer.empty;
}

BinPlaces CSystemRecycleBin::Places(const FixedDriveList& drives, const RecycleFolderState& folders) {
    const std::vector<std::wstring> shellBin = ShellBinFolders(*system, drives, sid, layout);
    // Without a folder way the folders decide nothing, so notices on them would cover nothing.
    if (!folderWay) return FindBinPlaces(RecycleFolderState{}, int(drives.size()), WineTrashFolders(), shellBin);
    return FindBinPlaces(folders, int(drives.size()), WineTrashFolders(), shellBin);
}
