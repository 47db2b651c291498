// Where the recycle bin keeps what it holds: the folders whose change notices show its changes.
#pragma once
#include "DriveSystem.h"
#include "FixedDrives.h"
#include "RecycleBinAnswer.h"

#include <string>
#include <vector>

struct BinPlaces {
    std::vector<std::wstring> folders;
    // Notices on these folders show every change of the bin, so a poll without one may be skipped.
    bool complete = false;
};

// Wine keeps the whole recycle bin in the freedesktop trash of the Unix user: its "files" and
// "info" folders, as Windows paths. Empty on Windows, where no such trash exists.
std::vector<std::wstring> WineTrashFolders();

// How the system lays out its recycle bins: from Vista on the shell keeps each user's deleted
// items in $Recycle.Bin\<SID> on every drive; before, in RECYCLER\<SID> on NTFS and in Recycled
// on any other file system.
enum class BinLayout { Vista, Legacy };

// The folders where the shell itself keeps the user's deleted items on each fixed drive, below
// the root as the drive seam finds it. A drive whose file system is not known gets both of the
// old folders. None without a SID: the user's folders cannot be named then.
std::vector<std::wstring> ShellBinFolders(const DriveSystem& system, const FixedDriveList& drives,
                                          const std::wstring& sid, BinLayout layout);

// The folders of the way in force, each once: the recycle folders while the folder way decides
// (complete when there is one per fixed drive), the shell's own folders while the shell decides
// (complete when there are any, one or two for every drive), and Wine's trash where it exists
// (complete on its own).
BinPlaces FindBinPlaces(const RecycleFolderState& folders, int fixedDriveCount,
                        const std::vector<std::wstring>& wineTrash = WineTrashFolders(),
                        const std::vector<std::wstring>& shellBin = {});
