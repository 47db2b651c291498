// The machine's fixed drives: visited in the system's order, or walked once and kept until drives come or go.
#pragma once
#include "DriveSystem.h"

#include <functional>
#include <string>
#include <vector>

struct FixedDrive {
    std::wstring root;        // "C:\"
    std::wstring fileSystem;  // "NTFS", "FAT32"; empty when not asked for or the volume does not answer
};
using FixedDriveList = std::vector<FixedDrive>;

// Visits the root ("C:\") of every fixed drive, in the order the system lists them,
// for as long as the visitor answers true.
void ForEachFixedDrive(const DriveSystem& drives, const std::function<bool(const wchar_t* root)>& visit);
int CountFixedDrives(const DriveSystem& drives = SystemDrives());

// The fixed-drive walk: every root the system lists, in its order, kept when it is a fixed drive.
// File systems cost a volume query each, so they are read only when asked for.
FixedDriveList ListFixedDrives(const DriveSystem& drives, bool withFileSystems);

// The list as the recycle-bin questions use it. The walk costs more than one question of the
// shell, so it runs again only when told that drives changed, or after a slow safety period.
// One thread only.
class CFixedDriveCache {
public:
    static constexpr DWORD kSafetyRefreshMilliseconds = 5 * 60 * 1000;

    using Walk = std::function<FixedDriveList(bool withFileSystems)>;

    // `now` is a tick count (GetTickCount); the list is walked again when it is older than the period.
    const FixedDriveList& Drives(const Walk& walk, bool withFileSystems, DWORD now);
    void Invalidate() { valid = false; }

private:
    FixedDriveList list;
    bool valid = false;
    bool hasFileSystems = false;
    DWORD walkedAt = 0;
};
