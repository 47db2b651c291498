// Finding the language files in a folder, each with what tells whether it has changed.
#include "LanguageFiles.h"

#include "framework/Handles.h"

bool SameStamp(const LanguageFileStamp& a, const LanguageFileStamp& b) {
    return a.name == b.name && CompareFileTime(&a.lastWrite, &b.lastWrite) == 0 && a.size == b.size;
}

std::vector<LanguageFileStamp> FindLanguageFiles(const std::wstring& pattern) {
    std::vector<LanguageFileStamp> found;
    WIN32_FIND_DATAW entry{};
    FindHandle search(FindFirstFileW(pattern.c_str(), &entry));
    if (!search) return found;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L".." || name.find(L".lng") == std::wstring::npos) continue;
        found.push_back({name, entry.ftLastWriteTime, (ULONGLONG(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow});
    } while (FindNextFileW(search.get(), &entry));
    return found;
}
