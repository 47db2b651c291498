// Where the build put Pailwick.exe and its data folders.
#pragma once
#include <string>

// The build folder: the parent of the folder that holds the running test program.
std::string BuildFolder();
