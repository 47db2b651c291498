// The shell's recycle bin as a test uses it: throw a file in, empty it.
#pragma once
#include <string>

// Moves the file into the recycle bin; true when the shell did.
bool TrashFile(const std::string& path);
// Empties the recycle bin without asking; true when it is empty afterwards.
bool EmptyTrash();
