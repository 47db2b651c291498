// One real drop from outside: an X drag source lets go of a file over the can's own X window,
// and Wine hands it to the can as WM_DROPFILES.
#include "recyclebin/RecycleBinQuery.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"
#include "support/TempFolder.h"
#include "support/Trash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The Linux path of a Windows path, as Wine's kernel32 names it (UTF-8 under a UTF-8 locale).
std::string UnixPath(const fs::path& file) {
    using ToUnix = char*(CDECL*)(LPCWSTR);
    // Through void*: the export's own type is not FARPROC's.
    auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "wine_get_unix_file_name")));
    if (!toUnix) return std::string();
    char* unix = toUnix(file.wstring().c_str());
    if (!unix) return std::string();
    std::string path(unix);
    HeapFree(GetProcessHeap(), 0, unix);
    return path;
}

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

// Starts the drag source, a Linux program that Wine starts like any other; false when it could not.
// Wine gives no exit status for such a program, so the outcome is read from the files.
bool StartDragSource(HWND target, POINT at, const std::string& uri) {
    const std::string tool = BuildFolder() + "\\tests\\xdnd_drop";
    const auto xWindow = reinterpret_cast<ULONG_PTR>(GetPropA(target, "__wine_x11_whole_window"));
    std::string command = "\"" + tool + "\" " + std::to_string(xWindow) + " " + std::to_string(at.x) + " " +
                          std::to_string(at.y) + " " + uri;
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

void WriteFile(const fs::path& file) { std::ofstream(file, std::ios::binary) << "x"; }

}  // namespace

TEST(XdndDrop, NameOutsideTheCodePageDroppedThroughXGoesToTheTrash) {
    Profile profile("Pailwick");
    profile.SetInt("Status", "Effect", 0);
    profile.SetInt("Status", "WindowLevel", 2);
    ASSERT_TRUE(EmptyTrash());
    TempFolder folder;
    const fs::path dropped = fs::path(folder.path()) / L"drop_\u30B4.txt", twin = fs::path(folder.path()) / "drop_a.txt";
    WriteFile(dropped);
    WriteFile(twin);
    const std::string unixPath = UnixPath(dropped);
    ASSERT_FALSE(unixPath.empty());

    PailwickProcess can;
    ASSERT_TRUE(can.Start());
    HWND window = can.WaitForWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(GetPropA(window, "__wine_x11_whole_window")) << "the can has no X window of its own";
    RECT rect{};
    GetWindowRect(window, &rect);
    const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ASSERT_TRUE(StartDragSource(window, centre, FileUri(unixPath)));

    EXPECT_TRUE(WaitUntil([&] { return !fs::exists(dropped); })) << "the dropped file is still there";
    EXPECT_TRUE(fs::exists(twin)) << "a file that was not dropped went too";
    EXPECT_EQ(QueryRecycleBinTotals().itemCount, 1);
    EmptyTrash();
}
