// The folder way of asking whether the recycle bin is empty: count what the recycle folders hold.
#pragma once
#include "framework/StringList.h"

enum class FolderVerdict {
    Empty,       // every folder holds fewer than five entries
    Full,        // a folder holds five entries or more
    Unreadable,  // a folder is missing, cannot be searched, or is an empty entry
};

// Looks at the folders in list order and stops at the first that is full or unreadable. Each
// search stops at the fifth entry ("." and ".." count), so thousands of deleted items cost no more
// than one: a folder with the two dot entries and two files is the largest that counts as empty.
FolderVerdict InspectRecycleFolders(const CStringList& folders);
