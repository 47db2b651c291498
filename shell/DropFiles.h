// Throwing dropped files away through the shell.
#pragma once
#include "FileOperation.h"

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

// Every name of the drop, each whole, in the drop's order. The drop is not released.
// Wide and at full length: an 8-bit name turns each character outside the code page into "?",
// which the shell's delete reads as a wildcard, and a name cut short may name another file.
std::vector<std::wstring> DroppedNames(HDROP drop);

// Hands the names that still exist, in their order, to the shell: into the recycle bin, or for good
// when `forGood`. Recycling asks nothing, but the shell warns before a name that no bin takes is
// deleted for good instead; deleting for good asks first. The shell's progress and errors show,
// its windows owned by `owner`. A name of MAX_PATH characters or more stays where it is (the shell
// cannot take it). A failure the shell reports leaves a trace. Returns when the shell is done.
void ThrowAway(const FileOperation& shell, HWND owner, const std::vector<std::wstring>& names, bool forGood);
