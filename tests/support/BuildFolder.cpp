// Where the build put Pailwick.exe and its data folders.
#include "BuildFolder.h"

#include <windows.h>

#include <filesystem>

std::string BuildFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::filesystem::path(path).parent_path().parent_path().string();
}
