// The shortcut to the program in the user's Startup folder, which makes it start with Windows.
#include "StartupShortcut.h"

#include "ShellLink.h"
#include "framework/ComInitialization.h"
#include "framework/Handles.h"
#include "framework/Trace.h"

#include <shlobj.h>

namespace {
constexpr wchar_t kShortcutName[] = L"\\Pailwick.lnk";
constexpr wchar_t kDescription[] = L"Pailwick";
}  // namespace

std::wstring StartupShortcutPath() {
    wchar_t folder[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathW(GetDesktopWindow(), folder, CSIDL_STARTUP, TRUE)) {
        TraceFailure("SHGetSpecialFolderPathW");
        return std::wstring();
    }
    return std::wstring(folder) + kShortcutName;
}

bool StartupShortcutExists() {
    const std::wstring path = StartupShortcutPath();
    if (path.empty()) return false;
    WIN32_FIND_DATAW found{};
    FindHandle search(FindFirstFileW(path.c_str(), &found));
    return bool(search);
}

std::wstring ProgramFolder(const std::wstring& programPath) {
    const std::wstring::size_type slash = programPath.rfind(L'\\');
    return slash == std::wstring::npos ? std::wstring() : programPath.substr(0, slash);
}

void SetStartupShortcut(int create) {
    wchar_t program[MAX_PATH] = {};
    if (!GetModuleFileNameW(nullptr, program, MAX_PATH)) TraceFailure("GetModuleFileNameW");
    const std::wstring shortcut = StartupShortcutPath();
    if (shortcut.empty()) return;
    if (!create) {
        if (!DeleteFileW(shortcut.c_str())) TraceFailure("DeleteFileW");
        return;
    }
    // COM only for the one shortcut; without it nothing is written, and the next start tries again.
    ComInitialization com;
    if (FAILED(com.Result())) {
        TraceFailure("CoInitialize", com.Result());
        return;
    }
    const HRESULT saved = CreateShortcut(shortcut.c_str(), program, kDescription, nullptr, ProgramFolder(program).c_str(),
                                         nullptr, 0, SW_SHOWNORMAL);
    if (FAILED(saved)) TraceFailure("CreateShortcut", saved);
}

void BringStartupShortcutInLine(int startup) {
    const bool exists = StartupShortcutExists();
    if (startup && !exists) SetStartupShortcut(startup);
    if (!startup && exists) SetStartupShortcut(0);
}
