// Throwing dropped files away through the shell.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

// Every name of the drop, each whole, in the drop's order. The drop is not released.
std::vector<std::wstring> DroppedNames(HDROP drop);

// Every name of the drop, each whole and in the drop's order, as one list of NUL-terminated
// names ended by one more NUL (the form the shell's file operations take). The drop is not released.
// Wide and at full length: an 8-bit name turns each character outside the code page into "?",
// which the shell's delete reads as a wildcard, and a name cut short may name another file.
std::wstring DroppedNameList(HDROP drop);

// Deletes the listed items without asking, without progress and without error messages: into the
// recycle bin, or for good when `forGood`. True when the shell reports success.
bool DeleteNameList(HWND owner, const std::wstring& list, bool forGood);
