// Where the running program stands, and its own files found there whatever the working folder.
#include "ProgramPath.h"

#include <windows.h>

#include <vector>

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// "C:\x", "C:x", "\x" and "\\server\share" name their place without the working folder's help
// ("C:x" and "\x" lean on a drive's own folder, never on the program's).
bool IsAbsolute(const std::wstring& path) {
    return (!path.empty() && IsSeparator(path[0])) || (path.size() >= 2 && path[1] == L':');
}

}  // namespace

std::wstring RunningProgramPath() {
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) return std::wstring();
        // A path that fills the buffer may have been cut: ask again with more room.
        if (length < path.size()) return std::wstring(path.data(), length);
        path.resize(path.size() * 2);
    }
}

std::wstring ProgramFolder(const std::wstring& programPath) {
    const std::wstring::size_type slash = programPath.rfind(L'\\');
    return slash == std::wstring::npos ? std::wstring() : programPath.substr(0, slash);
}

std::wstring RunningProgramFolder() { return ProgramFolder(RunningProgramPath()); }

std::wstring InFolder(const std::wstring& folder, const std::wstring& path) {
    if (path.empty() || folder.empty() || IsAbsolute(path)) return path;
    return IsSeparator(folder.back()) ? folder + path : folder + L"\\" + path;
}

std::wstring InProgramFolder(const std::wstring& path) { return InFolder(RunningProgramFolder(), path); }
