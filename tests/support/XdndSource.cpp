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

// Past this a command line would not hold the URIs: they go through a file the tool removes.
constexpr size_t kUrisOnTheCommandLine = 8000;

// The URIs as the tool's arguments: themselves, or "@" and the Unix path of a file that lists them.
std::string UriArguments(const std::string& uris) {
    if (uris.size() < kUrisOnTheCommandLine) return uris;
    wchar_t folder[MAX_PATH] = {}, file[MAX_PATH] = {};
    if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"uri", 0, file)) return std::string();
    std::string lines = uris;
    for (char& c : lines)
        if (c == ' ') c = '\n';
    const HANDLE out = CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    const bool ok = out != INVALID_HANDLE_VALUE && WriteFile(out, lines.data(), DWORD(lines.size()), &written, nullptr);
    if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
    return ok ? " @" + UnixPath(std::wstring(file)) : std::string();
}

}  // namespace

bool StartXdndDrop(HWND target, POINT at, const std::vector<std::wstring>& files) {
    std::string uris;
    for (const std::wstring& file : files) {
        const std::string unixPath = UnixPath(file);
        if (unixPath.empty()) return false;
        uris += " " + FileUri(unixPath);
    }
    uris = UriArguments(uris);
    if (uris.empty()) return false;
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
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return true;
}
