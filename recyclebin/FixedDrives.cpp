// The machine's fixed drives, walked once and kept until drives come or go.
#include "FixedDrives.h"

#include "RecycleBinQuery.h"

FixedDriveList ListFixedDrives(const DriveSystem& drives, bool withFileSystems) {
    FixedDriveList list;
    ForEachFixedDrive(drives, [&](const char* root) {
        list.push_back(FixedDrive{root, withFileSystems ? drives.FileSystemName(root) : std::string()});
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
