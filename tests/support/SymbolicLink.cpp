// A symbolic link on the Linux side, which Wine lists as a directory with a reparse point.
#include "SymbolicLink.h"

#include "framework/Handles.h"

namespace {

// Wine's own export: the Linux path of a Windows path, on the process heap.
std::string UnixPath(const std::string& path) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    wchar_t wide[MAX_PATH] = {};
    if (!toUnix || !MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH)) return std::string();
    char* unix = toUnix(wide);
    if (!unix) return std::string();
    std::string result(unix);
    HeapFree(GetProcessHeap(), 0, unix);
    return result;
}

// Wine starts a Linux program named by its path on drive Z: as it is. Its process handle is
// signalled as soon as it starts, so callers wait for what it does, not for the handle.
bool RunLinux(const char* program, std::string commandLine) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(program, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) return false;
    KernelHandle process(info.hProcess), thread(info.hThread);
    return true;
}

bool IsLink(const std::string& path) {
    WIN32_FIND_DATAA data;
    FindHandle find(FindFirstFileA(path.c_str(), &data));
    return find && (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool WaitUntil(bool wanted, const std::string& path) {
    for (int waited = 0; waited < 10000; waited += 10) {
        if (IsLink(path) == wanted) return true;
        Sleep(10);
    }
    return false;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

SymbolicLink::SymbolicLink(std::string link, const std::string& target) : linkPath(std::move(link)) {
    const std::string from = UnixPath(target), to = UnixPath(linkPath);
    if (!from.empty() && !to.empty() && RunLinux("Z:\\bin\\ln", "ln -s -T " + Quoted(from) + " " + Quoted(to)))
        WaitUntil(true, linkPath);
}

SymbolicLink::~SymbolicLink() {
    const std::string path = UnixPath(linkPath);
    if (made() && !path.empty() && RunLinux("Z:\\bin\\rm", "rm -f " + Quoted(path))) WaitUntil(false, linkPath);
}

bool SymbolicLink::made() const { return IsLink(linkPath); }
