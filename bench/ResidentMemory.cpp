// What Linux says of the process that runs a Windows program under Wine, read from /proc.
#include "ResidentMemory.h"

#include "framework/FileFind.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const std::wstring kProc = L"Z:\\proc\\";

// The whole of a /proc file: its size says 0, so it is read to its end.
std::string ReadProcFile(const std::wstring& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

long StatusField(const std::string& status, const std::string& name) {
    const std::string::size_type at = status.find("\n" + name + ":");
    return at == std::string::npos ? -1 : std::strtol(status.c_str() + at + name.size() + 2, nullptr, 10);
}

}  // namespace

int FindLinuxProcess(const std::string& programPath) {
    const std::string wanted = Lower(programPath);
    const char* ownPrefix = std::getenv("WINEPREFIX");
    if (!ownPrefix) return 0;
    // Each variable of the block ends in a NUL, so a longer prefix does not match.
    const std::string prefix = std::string("WINEPREFIX=") + ownPrefix + '\0';
    CFileFind find;
    bool more = find.FindFile(kProc + L"*");
    while (more) {
        more = find.FindNextFile();
        const int id = int(std::wcstol(find.GetFileName().c_str(), nullptr, 10));
        if (id <= 0) continue;
        std::string commandLine = ReadProcFile(find.GetFilePath() + L"\\cmdline");
        std::replace(commandLine.begin(), commandLine.end(), '\0', ' ');
        if (Lower(commandLine).find(wanted) == std::string::npos) continue;
        // Other Wine environments on the machine may run a program of the same path.
        if (ReadProcFile(find.GetFilePath() + L"\\environ").find(prefix) != std::string::npos) return id;
    }
    return 0;
}

LinuxProcessStatus ReadLinuxProcessStatus(int linuxProcessId) {
    const std::string status = "\n" + ReadProcFile(kProc + std::to_wstring(linuxProcessId) + L"\\status");
    LinuxProcessStatus result;
    result.residentKilobytes = StatusField(status, "VmRSS");
    result.threads = int(StatusField(status, "Threads"));
    return result;
}
