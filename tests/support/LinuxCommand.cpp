// Linux commands from a test under Wine, for what Wine's own calls cannot make.
#include "LinuxCommand.h"

#include "TempFolder.h"
#include "framework/Handles.h"

std::string UnixPath(const std::wstring& path) {
    // Wine's own export; the result lies on the process heap.
    using ToUnix = char*(CDECL*)(const wchar_t*);
    // Through void*: the export's own type is not FARPROC's.
    auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix) return std::string();
    char* unix = toUnix(path.c_str());
    if (!unix) return std::string();
    std::string result(unix);
    HeapFree(GetProcessHeap(), 0, unix);
    return result;
}

std::string UnixPath(const std::string& path) {
    wchar_t wide[MAX_PATH] = {};
    if (!MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH)) return std::string();
    return UnixPath(std::wstring(wide));
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool StartLinuxCommand(const std::string& command) {
    // Wine starts a Linux program named by its path on drive Z: as it is.
    std::string commandLine = "sh -c " + Quoted(command);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA("Z:\\bin\\sh", &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    KernelHandle process(info.hProcess), thread(info.hThread);
    return true;
}

bool RunLinuxCommand(const std::string& command) {
    TempFolder marker;
    const std::string done = marker / "done";
    if (!StartLinuxCommand(command + " && touch '" + UnixPath(done) + "'")) return false;
    for (int waited = 0; waited < 30000; waited += 10) {
        if (GetFileAttributesA(done.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
        Sleep(10);
    }
    return false;
}
