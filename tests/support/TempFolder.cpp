// A folder of its own for one test, removed with everything in it afterwards.
#include "TempFolder.h"

#include <windows.h>

#include <atomic>
#include <filesystem>
#include <fstream>

TempFolder::TempFolder() {
    static std::atomic<int> serial{0};
    char base[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, base);
    // Wine hands out process ids again, and a folder an earlier test could not remove (a program
    // of its was still ending) may carry this name: the first name not taken yet is ours.
    const std::string stem = std::string(base) + "pailwick-" + std::to_string(GetCurrentProcessId()) + "-";
    do folder = stem + std::to_string(serial++);
    while (!CreateDirectoryA(folder.c_str(), nullptr) && GetLastError() == ERROR_ALREADY_EXISTS);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string TempFolder::WriteFile(const std::string& name, const std::string& content) const {
    const std::string file = *this / name;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::wstring TempFolder::WriteFile(const std::wstring& name, const std::string& content) const {
    const std::filesystem::path file = std::filesystem::path(folder) / name;
    std::ofstream(file, std::ios::binary) << content;
    return file.wstring();
}
