// The shell's recycle bin as a test uses it: throw a file in, empty it.
#include "Trash.h"

#include "recyclebin/RecycleBinQuery.h"

#include <shellapi.h>

bool TrashFile(const std::string& path) {
    std::string from = path;
    from.push_back('\0');  // a double-NUL-terminated list of one
    SHFILEOPSTRUCTA operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
    return SHFileOperationA(&operation) == 0 && !operation.fAnyOperationsAborted;
}

bool EmptyTrash() {
    SHEmptyRecycleBinA(nullptr, nullptr, SHERB_NOCONFIRMATION | SHERB_NOPROGRESSUI | SHERB_NOSOUND);
    return QueryRecycleBinTotals().itemCount == 0;
}
