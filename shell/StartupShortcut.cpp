// The shortcut to the program in the user's Startup folder, which makes it start with Windows.
#include "StartupShortcut.h"

#include "ShellLink.h"
#include "framework/ComInitialization.h"
#include "framework/Handles.h"
#include "framework/ProgramPath.h"
#include "framework/Trace.h"

#include <shlobj.h>

namespace {
// Keeps the link file in step with a yes-or-no setting. Writing and deleting both go through
// SetStartupShortcut, and the two functions after it decide whether it is called: one by comparing
// the setting with what exists, the other by reading the link's target. Nothing is cached, so the
// path is asked of the shell each time, and failures are traced, not returned.
constexpr wchar_t kShortcutName[] = L"\\Pailwick.lnk";
constexpr wchar_t kDescription[] = L"Pailwick";

std::wstring RunningProgram() {
    const std::wstring program = RunningProgramPath();
    if (program.empty()) TraceFailure("GetModuleFileNameW");
    return program;
}
}  // namespace

std::wstring StartupShortcutPath() {
    wchar_t folder[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathW(GetDesktopWindow(), folder, CSIDL_STARTUP, TRUE)) {
        TraceFailure("SHGetSpecialFolderPathW");
        return std::wstring();
    }
    // The name constant brings the separating backslash with it.
    return std::wstring(folder) + kShortcutName;
}

bool StartupShortcutExists() {
    const std::wstring path = StartupShortcutPath();
    if (path.empty()) return false;
    WIN32_FIND_DATAW found{};
    FindHandle search(FindFirstFileW(path.c_str(), &found));
    return bool(search);
}

void SetStartupShortcut(int create) {
    const std::wstring program = RunningProgram();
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
    // The temporary from ProgramFolder lives until the call returns, so its pointer stays valid
    // throughout.
    const HRESULT saved = CreateShortcut(shortcut.c_str(), program.c_str(), kDescription, nullptr, ProgramFolder(program).c_str(),
                                         nullptr, 0, SW_SHOWNORMAL);
    if (FAILED(saved)) TraceFailure("CreateShortcut", saved);
}

void BringStartupShortcutInLine(int startup) {
    const bool exists = StartupShortcutExists();
    if (startup && !exists) SetStartupShortcut(startup);
    // Another copy of the program, or anything else a user named so, keeps its shortcut.
    if (!startup && exists) RemoveOwnStartupShortcut();
}

void RemoveOwnStartupShortcut() {
    if (!StartupShortcutExists()) return;
    // Needed for ShortcutTarget alone, since deleting returns before SetStartupShortcut reaches
    // its own COM set-up. A link that cannot be read gives an empty target, which does not match
    // the program's path.
    ComInitialization com;
    if (FAILED(com.Result())) {
        TraceFailure("CoInitialize", com.Result());
        return;
    }
    // Paths compare regardless of case, as the file system finds them.
    if (lstrcmpiW(ShortcutTarget(StartupShortcutPath().c_str()).c_str(), RunningProgram().c_str()) == 0) SetStartupShortcut(0);
}
