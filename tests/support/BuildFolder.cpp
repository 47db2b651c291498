// Where the build put Pailwick.exe and its data folders.
#include "BuildFolder.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>

std::string BuildFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::filesystem::path(path).parent_path().parent_path().string();
}

std::string ReadBuildFile(const std::string& relativePath) {
    std::ifstream file(BuildFolder() + "\\" + relativePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
