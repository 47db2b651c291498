// A shell drop made in this process, as the shell hands one to WM_DROPFILES.
#include "DropFiles.h"

#include <shlobj.h>

#include <cstring>

namespace {

// One DROPFILES block with the names after it, each NUL-terminated, one more NUL at the end.
template <typename Char>
HDROP MakeDropOf(const std::vector<std::basic_string<Char>>& files) {
    std::basic_string<Char> list;
    for (const auto& file : files) list += file + Char(0);
    list += Char(0);
    const size_t bytes = sizeof(DROPFILES) + list.size() * sizeof(Char);
    HGLOBAL memory = GlobalAlloc(GHND, bytes);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = sizeof(Char) == sizeof(wchar_t);
    std::memcpy(drop + 1, list.data(), list.size() * sizeof(Char));
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

}  // namespace

HDROP MakeDrop(const std::vector<std::wstring>& files) { return MakeDropOf(files); }

HDROP MakeAnsiDrop(const std::vector<std::string>& files) { return MakeDropOf(files); }
