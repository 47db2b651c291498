// The machine's fixed drives: visited in the system's order, or walked once and kept until drives come or go.
#include "FixedDrives.h"

namespace {

// Every root with its terminator ("C:\" and NUL) takes exactly four characters.
constexpr DWORD kDriveStringsLength = 128;
constexpr int kRootStride = 4;

}  // namespace

void ForEachFixedDrive(const DriveSystem& drives, const std::function<bool(const wchar_t*)>& visit) {
    wchar_t roots[kDriveStringsLength + 1] = {};
    drives.LogicalDriveStrings(kDriveStringsLength, roots);
    for (DWORD at = 0; at + kRootStride <= kDriveStringsLength && roots[at]; at += kRootStride) {
        const wchar_t* root = roots + at;
        if (drives.DriveType(root) == DRIVE_FIXED && !visit(root)) return;
    }
}

int CountFixedDrives(const DriveSystem& drives) {
    int count = 0;
    ForEachFixedDrive(drives, [&](const wchar_t*) {
        ++count;
        return true;
    });
    return count;
}

FixedDriveList ListFixedDrives(const DriveSystem& drives, bool withFileSystems) {
    FixedDriveList list;
    ForEachFixedDrive(drives, [&](const wchar_t* root) {
        list.push_back(FixedDrive{root, withFileSystems ? drives.FileSystemName(root) : std::wstring()});
        return true;
    });
    return list;
}

const FixedDriveList& CFixedDriveCache::Drives(const Walk& walk, bool withFileSystems, DWORD now) {
    if (!valid || (withFileSystems && !hasFileSystems) || now - walkedAt >= kSafetyRefreshMilliseconds) {
        list = walk(withFileSystems);
        valid = true;
        hasFileSystems = withFileSystems;
        walkedAt = now;
    }
    return list;
}
