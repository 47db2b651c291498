// The shell's recycle bin as a test uses it: throw a file in, empty it.
#include "Trash.h"

#include "recyclebin/RecycleBinQuery.h"

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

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

namespace {

// Wine's freedesktop trash, as a path of the prefix; empty without XDG_DATA_HOME.
std::string WineTrashFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (!data) return std::string();
    std::string trash = std::string("Z:") + data + "/Trash";
    for (char& c : trash)
        if (c == '/') c = '\\';
    return trash;
}

}  // namespace

bool MoveDeletionBack(const std::string& trashName, int seconds) {
    const std::string info = WineTrashFolder() + "\\info\\" + trashName + ".trashinfo";
    std::ifstream in(info, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string field = "DeletionDate=";
    const size_t at = text.find(field);
    if (at == std::string::npos) return false;
    std::tm time{};
    if (sscanf(text.c_str() + at + field.size(), "%4d-%2d-%2dT%2d:%2d:%2d", &time.tm_year, &time.tm_mon, &time.tm_mday,
               &time.tm_hour, &time.tm_min, &time.tm_sec) != 6)
        return false;
    time.tm_year -= 1900;
    time.tm_mon -= 1;
    // The trash writes local time; mktime and localtime keep to it both ways.
    time.tm_isdst = -1;
    const std::time_t earlier = std::mktime(&time) - seconds;
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", std::localtime(&earlier));
    text.replace(at + field.size(), 19, stamp);
    std::ofstream(info, std::ios::binary | std::ios::trunc) << text;
    return true;
}

std::vector<std::string> TrashRecords() {
    const std::string suffix = ".trashinfo";
    std::vector<std::string> records;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(WineTrashFolder() + "\\info", ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            records.push_back(name.substr(0, name.size() - suffix.size()));
    }
    return records;
}

std::vector<std::string> TrashRecordsWithoutFile() {
    const std::string files = WineTrashFolder() + "\\files\\";
    std::vector<std::string> lonely;
    std::error_code ignored;
    for (const std::string& record : TrashRecords())
        if (!std::filesystem::exists(files + record, ignored)) lonely.push_back(record);
    return lonely;
}

bool EmptyTrash() {
    SHEmptyRecycleBinA(nullptr, nullptr, SHERB_NOCONFIRMATION | SHERB_NOPROGRESSUI | SHERB_NOSOUND);
    // Wine's emptying leaves trashed folders behind, and a record whose file a restore took while
    // another reader held it: both go from its freedesktop trash directly, so that no test starts
    // with what an earlier one left.
    const std::string trash = WineTrashFolder();
    if (!trash.empty()) {
        std::error_code ignored;
        for (const char* part : {"\\files", "\\info"})
            for (const auto& entry : std::filesystem::directory_iterator(trash + part, ignored))
                std::filesystem::remove_all(entry.path(), ignored);
    }
    return QueryRecycleBinTotals().itemCount == 0;
}
