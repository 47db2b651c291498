// The shell's recycle bin as a test uses it: throw a file in, empty it.
#include "Trash.h"

#include "recyclebin/RecycleBinQuery.h"

#include <shellapi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

bool TrashFile(const std::string& path) {
    std::string from = path;
    from.push_back('\0');  // a double-NUL-terminated list of one
    SHFILEOPSTRUCTA operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
    return SHFileOperationA(&operation) == 0 && !operation.fAnyOperationsAborted;
}

void FillTrash(const TempFolder& folder, int& held, int target) {
    while (held < target) {
        const int batch = std::min(1000, target - held);
        std::string list;
        for (int i = 0; i < batch; ++i) list += folder.WriteFile("item" + std::to_string(held + i) + ".txt") + '\0';
        list.pop_back();  // TrashFile adds the list's final terminator
        TrashFile(list);
        held += batch;
    }
}

bool EmptyTrash() {
    SHEmptyRecycleBinA(nullptr, nullptr, SHERB_NOCONFIRMATION | SHERB_NOPROGRESSUI | SHERB_NOSOUND);
    if (QueryRecycleBinTotals().itemCount == 0) return true;
    // Wine's emptying leaves trashed folders behind; they go from its freedesktop trash directly.
    if (const char* data = std::getenv("XDG_DATA_HOME")) {
        std::string trash = std::string("Z:") + data + "/Trash";
        for (char& c : trash)
            if (c == '/') c = '\\';
        std::error_code ignored;
        for (const char* part : {"\\files", "\\info"})
            for (const auto& entry : std::filesystem::directory_iterator(trash + part, ignored))
                std::filesystem::remove_all(entry.path(), ignored);
    }
    return QueryRecycleBinTotals().itemCount == 0;
}
