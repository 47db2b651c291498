// Throwing dropped files away through the shell.
#include "DropFiles.h"

#include "framework/Trace.h"

#include <vector>

namespace {
constexpr UINT kCountQuery = 0xFFFFFFFF;
}

std::vector<std::wstring> DroppedNames(HDROP drop) {
    std::vector<std::wstring> names;
    const UINT count = DragQueryFileW(drop, kCountQuery, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // The length comes first, so no name is ever cut to a buffer.
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        if (length == 0) continue;
        std::vector<wchar_t> name(size_t(length) + 1);
        DragQueryFileW(drop, i, name.data(), length + 1);
        names.emplace_back(name.data(), length);
    }
    return names;
}

std::wstring DroppedNameList(HDROP drop) {
    std::wstring list;
    for (const std::wstring& name : DroppedNames(drop)) {
        list.append(name);
        list.push_back(L'\0');
    }
    // The closing NUL; c_str() adds the one after it.
    list.push_back(L'\0');
    return list;
}

bool DeleteNameList(HWND owner, const std::wstring& list, bool forGood) {
    SHFILEOPSTRUCTW operation{};
    operation.hwnd = owner;
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;
    if (!forGood) operation.fFlags |= FOF_ALLOWUNDO;
    const int result = SHFileOperationW(&operation);
    if (result == 0 && !operation.fAnyOperationsAborted) return true;
    SetLastError(DWORD(result));
    TraceFailure("SHFileOperationW");
    return false;
}
