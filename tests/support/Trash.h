// The shell's recycle bin as a test uses it: throw a file in, empty it.
#pragma once
#include "TempFolder.h"

#include <string>
#include <vector>

// Moves the file into the recycle bin; true when the shell did.
bool TrashFile(const std::string& path);
// Moves the time of deletion of the trash's item of that file name (Wine's freedesktop trash) back
// by that many seconds, as if it had been recycled that much earlier; false when it cannot.
bool MoveDeletionBack(const std::string& trashName, int seconds);
// The file names of the records of Wine's freedesktop trash (info/NAME.trashinfo), read from the
// folder alone: unlike a question to the shell, which opens every record, this never keeps the
// shell's restore from removing one.
std::vector<std::string> TrashRecords();
// Those of them with no file beside them (files/NAME): what the bin shows as an item that cannot
// be restored.
std::vector<std::string> TrashRecordsWithoutFile();
// Empties the recycle bin without asking; true when it is empty afterwards.
bool EmptyTrash();
// Adds files written in the folder to the recycle bin until it holds `target` of them (`held`
// counts those already in), a thousand files to a shell call.
void FillTrash(const TempFolder& folder, int& held, int target);
