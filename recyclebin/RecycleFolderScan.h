// Finds the recycle folder of each fixed drive: "Recycled" at the root, or the user's own folder
// named by a SID below "RECYCLER" on NTFS.
#pragma once
#include "DriveSystem.h"
#include "framework/StringList.h"

#include <string>

// Replaces `folders` with the recycle folders of the fixed drives, in drive order, never one
// path twice. Without `verify` nothing on disk is looked at: every SID gives a candidate on each
// NTFS drive. With it, an NTFS drive keeps the first SID's folder that stands under RECYCLER, or
// failing that the first one the drive-wide search finds. Returns true when the list holds
// exactly one folder per fixed drive; otherwise only the shell can answer for this machine.
bool ScanRecycleFolders(const DriveSystem& drives, const CStringList& sids, bool verify, CStringList& folders);

// Searches the tree below `dir`, depth first, for a directory titled `name` that holds INFO2 and
// appends its path to `folders` (unless listed). A directory titled `name` without INFO2 ends the
// search of its parent; the levels above go on. Junctions and symbolic links are not entered.
bool FindRecycleFolder(const std::wstring& dir, const std::wstring& name, CStringList& folders);
