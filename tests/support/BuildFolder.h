// Where the build put Pailwick.exe and its data folders.
#pragma once
#include <string>

// The build folder: the parent of the folder that holds the running test program.
std::string BuildFolder();

// The bytes of a file below the build folder ("language\\german.lng"); none when it cannot be read.
std::string ReadBuildFile(const std::string& relativePath);
