// The shell's recycle bin as a test uses it: throw a file in, empty it.
#pragma once
#include "TempFolder.h"

#include <string>

// Moves the file into the recycle bin; true when the shell did.
bool TrashFile(const std::string& path);
// Moves the time of deletion of the trash's item of that file name (Wine's freedesktop trash) back
// by that many seconds, as if it had been recycled that much earlier; false when it cannot.
bool MoveDeletionBack(const std::string& trashName, int seconds);
// Empties the recycle bin without asking; true when it is empty afterwards.
bool EmptyTrash();
// Adds files written in the folder to the recycle bin until it holds `target` of them (`held`
// counts those already in), a thousand files to a shell call.
void FillTrash(const TempFolder& folder, int& held, int target);
