// A directory search that keeps one entry of look-ahead.
#include "FileFind.h"

#include <cwchar>

// Runs a search one entry ahead of its caller: FindFile loads the first match into `next`, and
// FindNextFile moves it to `current` before fetching another. The accessors therefore need one
// FindNextFile first. The folder prefix keeps its separator: "C:\Docs\*.txt" gives "C:\Docs\".
bool CFileFind::FindFile(const std::wstring& pattern) {
    Close();
    search.reset(FindFirstFileW(pattern.c_str(), &next));
    if (!search) return false;
    hasNext = true;
    std::wstring::size_type slash = pattern.find_last_of(L"\\/:");
    root = slash == std::wstring::npos ? std::wstring() : pattern.substr(0, slash + 1);
    return true;
}

bool CFileFind::FindNextFile() {
    if (!hasNext) return false;
    current = next;
    // False still leaves a valid `current`, the last match.
    hasNext = ::FindNextFileW(search.get(), &next) != FALSE;
    return hasNext;
}

void CFileFind::Close() {
    search.reset();
    hasNext = false;
    current = WIN32_FIND_DATAW{};
}

bool CFileFind::IsDots() const {
    return std::wcscmp(current.cFileName, L".") == 0 || std::wcscmp(current.cFileName, L"..") == 0;
}

bool CFileFind::IsDirectory() const { return (current.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

std::wstring CFileFind::GetFileTitle() const {
    std::wstring name = current.cFileName;
    // The last dot counts: "a.tar.gz" gives "a.tar".
    std::wstring::size_type dot = name.rfind(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

std::wstring CFileFind::GetFilePath() const { return root + current.cFileName; }
