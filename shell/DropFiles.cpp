// Throwing dropped files away through the shell.
#include "DropFiles.h"

#include "framework/Text.h"
#include "framework/Trace.h"

#include <shlobj.h>

namespace {

// The names of a list of NUL-terminated names ended by an empty one, within `length` characters.
template <typename Char>
std::vector<std::basic_string<Char>> NulSeparatedNames(const Char* list, size_t length) {
    std::vector<std::basic_string<Char>> names;
    size_t at = 0;
    while (at < length && list[at] != 0) {
        size_t end = at;
        while (end < length && list[end] != 0) ++end;
        // A name that runs to the block's end without its NUL is cut short: not a name dropped.
        if (end == length) break;
        names.emplace_back(list + at, end - at);
        at = end + 1;
    }
    return names;
}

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
    // DragQueryFileW walks the list from its start for every name it is asked for: a drop of
    // thousands of names read that way holds the window for seconds. The list is read once here,
    // never past the end of its block.
    std::vector<std::wstring> names;
    const SIZE_T size = GlobalSize(drop);
    const auto* block = static_cast<const char*>(GlobalLock(drop));
    if (!block) {
        TraceFailure("GlobalLock");
        return names;
    }
    const auto* header = reinterpret_cast<const DROPFILES*>(block);
    if (size >= sizeof(DROPFILES) && header->pFiles >= sizeof(DROPFILES) && header->pFiles < size) {
        const char* list = block + header->pFiles;
        const size_t bytes = size - header->pFiles;
        if (header->fWide)
            names = NulSeparatedNames(reinterpret_cast<const wchar_t*>(list), bytes / sizeof(wchar_t));
        else
            for (const std::string& name : NulSeparatedNames(list, bytes)) names.push_back(Widen(name));
    }
    GlobalUnlock(drop);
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
    // A No to the shell's question is no failure (the result stays 0); a failure the shell has
    // shown the user itself, the trace only records.
    const int result = shell.Run(operation);
    if (result == 0) return;
    SetLastError(DWORD(result));
    TraceFailure("SHFileOperationW");
}
