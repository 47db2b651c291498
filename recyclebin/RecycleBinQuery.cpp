// Asks the shell, drive by drive, what the recycle bin holds.
#include "RecycleBinQuery.h"

namespace {

// A drive whose query fails counts as empty: the record starts from zero on every call, so a
// failed drive can neither repeat another drive's numbers nor contribute values never written.
SHQUERYRBINFO QueryDrive(const DriveSystem& drives, const wchar_t* root) {
    SHQUERYRBINFO info{};
    info.cbSize = sizeof info;
    if (FAILED(drives.QueryRecycleBin(root, &info))) {
        info.i64Size = 0;
        info.i64NumItems = 0;
    }
    return info;
}

}  // namespace

bool IsRecycleBinEmptyByShell(const DriveSystem& drives) {
    return IsRecycleBinEmptyByShell(drives, ListFixedDrives(drives, false));
}

RecycleBinTotals QueryRecycleBinTotals(const DriveSystem& drives) {
    return QueryRecycleBinTotals(drives, ListFixedDrives(drives, false));
}

bool IsRecycleBinEmptyByShell(const DriveSystem& drives, const FixedDriveList& fixed) {
    for (const FixedDrive& drive : fixed)
        if (QueryDrive(drives, drive.root.c_str()).i64NumItems > 0) return false;
    return true;
}

RecycleBinTotals QueryRecycleBinTotals(const DriveSystem& drives, const FixedDriveList& fixed) {
    return AskShellWithTotals(drives, fixed).totals;
}

ShellBinAnswer AskShellWithTotals(const DriveSystem& drives, const FixedDriveList& fixed) {
    ShellBinAnswer answer;
    for (const FixedDrive& drive : fixed) {
        const SHQUERYRBINFO info = QueryDrive(drives, drive.root.c_str());
        // The count keeps only the low 32 bits of the sum; the emptiness goes by each drive's own.
        answer.totals.itemCount = int32_t(uint32_t(answer.totals.itemCount) + uint32_t(uint64_t(info.i64NumItems)));
        answer.totals.totalBytes += info.i64Size;
        if (info.i64NumItems > 0) answer.empty = false;
    }
    return answer;
}
