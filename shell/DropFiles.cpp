// Throwing dropped files away through the shell.
#include "DropFiles.h"

#include "framework/Trace.h"

namespace {

constexpr UINT kCountQuery = 0xFFFFFFFF;

// A name moved away between the drag and the drop: the shell would refuse it and every name after
// it. A name that is there but cannot be looked at is still the shell's to try.
bool IsGone(const std::wstring& name) {
    if (GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// The shell's file operation takes names shorter than MAX_PATH; Wine's reads past its own buffers on
// a much longer one and brings the process down. Such a name stays where it is.
bool IsTooLongForTheShell(const std::wstring& name) {
    if (name.size() < MAX_PATH) return false;
    SetLastError(ERROR_FILENAME_EXCED_RANGE);
    TraceFailure("SHFileOperationW");
    return true;
}

// The names as the shell's file operations take them: each NUL-terminated, one more NUL at the end.
// Empty when none of them is left.
std::wstring ShellNameList(const std::vector<std::wstring>& names) {
    std::wstring list;
    for (const std::wstring& name : names) {
        if (IsTooLongForTheShell(name) || IsGone(name)) continue;
        list.append(name);
        list.push_back(L'\0');
    }
    // The closing NUL; c_str() adds the one after it.
    if (!list.empty()) list.push_back(L'\0');
    return list;
}

// No FOF_SILENT and no FOF_NOERRORUI: a long drop shows its progress and a failure says so.
// FOF_NOCONFIRMATION alone would also delete for good without a word whatever no bin takes;
// FOF_WANTNUKEWARNING keeps that one question.
FILEOP_FLAGS DropFlags(bool forGood) {
    return forGood ? FILEOP_FLAGS(FOF_WANTNUKEWARNING)
                   : FILEOP_FLAGS(FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_WANTNUKEWARNING);
}

}  // namespace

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

void ThrowAway(const FileOperation& shell, HWND owner, const std::vector<std::wstring>& names, bool forGood) {
    const std::wstring list = ShellNameList(names);
    if (list.empty()) return;
    SHFILEOPSTRUCTW operation{};
    operation.hwnd = owner;
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = DropFlags(forGood);
    // The user's No to a question is no failure; the shell has shown its own message for one.
    const int result = shell.Run(operation);
    if (result == 0) return;
    SetLastError(DWORD(result));
    TraceFailure("SHFileOperationW");
}
