// Asks the shell, drive by drive, what the recycle bin holds.
#pragma once
#include "DriveSystem.h"
#include "FixedDrives.h"

#include <cstdint>

struct RecycleBinTotals {
    int32_t itemCount = 0;
    int64_t totalBytes = 0;
};

// Stops at the first fixed drive that holds an item.
bool IsRecycleBinEmptyByShell(const DriveSystem& drives);
// Touches nothing but the shell, so any thread may call it.
RecycleBinTotals QueryRecycleBinTotals(const DriveSystem& drives = SystemDrives());
// The same questions over a list walked before: they ask the shell and nothing else.
bool IsRecycleBinEmptyByShell(const DriveSystem& drives, const FixedDriveList& fixed);
RecycleBinTotals QueryRecycleBinTotals(const DriveSystem& drives, const FixedDriveList& fixed);

struct ShellBinAnswer {
    bool empty = true;  // no fixed drive holds an item
    RecycleBinTotals totals;
};
// Both at once, from one call of the shell per drive: under Wine every call reads the whole bin
// and keeps about 130 bytes for good.
ShellBinAnswer AskShellWithTotals(const DriveSystem& drives, const FixedDriveList& fixed);
