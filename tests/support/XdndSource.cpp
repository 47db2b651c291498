// A real drop from outside the program, through the X drag source the build makes.
#include "XdndSource.h"

#include "BuildFolder.h"
#include "LinuxCommand.h"

#include <cstring>

namespace {

// Each byte outside letters, digits and "/-._~" becomes a percent sign and two hex digits, high
// half first: a space, 0x20, turns into %20. No space or quote is left, so the URI can stand
// unquoted in the command line.
std::string FileUri(const std::string& unixPath) {
    std::string uri = "file://";
    const char* hex = "0123456789ABCDEF";
    for (unsigned char c : unixPath) {
        if (isalnum(c) || strchr("/-._~", c)) {
            uri += char(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

}  // namespace

// Converts every path before starting anything, so one file without a Linux path cancels the whole
// drop.
bool StartXdndDrop(HWND target, POINT at, const std::vector<std::wstring>& files) {
    std::string uris;
    for (const std::wstring& file : files) {
        const std::string unixPath = UnixPath(file);
        if (unixPath.empty()) return false;
        uris += " " + FileUri(unixPath);
    }
    const std::string tool = BuildFolder() + "\\tests\\xdnd_drop";
    const auto xWindow = reinterpret_cast<ULONG_PTR>(GetPropA(target, "__wine_x11_whole_window"));
    std::string command = "\"" + tool + "\" " + std::to_string(xWindow) + " " + std::to_string(at.x) + " " +
                          std::to_string(at.y) + uris;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // Named as the application, or the search would look for "xdnd_drop.exe".
    if (!CreateProcessA(tool.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    // Closing the handles doesn't end the process; the source runs on, and the drop may still be
    // under way after the return.
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return true;
}
