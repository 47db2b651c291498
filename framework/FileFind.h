// A directory search that keeps one entry of look-ahead.
#pragma once
#include "Handles.h"

#include <string>

// FindFile starts the search and says whether anything matched; each FindNextFile then steps to
// the next entry and answers whether yet another entry follows it. So the loop is
//     bool more = find.FindFile(pattern);
//     while (more) { more = find.FindNextFile(); ...use the current entry... }
// Patterns and names are UTF-16, so that folders and files named in any script are found as they are.
class CFileFind {
public:
    CFileFind() = default;
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    bool FindFile(const std::wstring& pattern);
    bool FindNextFile();
    void Close();

    bool IsDots() const;
    bool IsDirectory() const;
    // The current entry's name, without folder.
    std::wstring GetFileName() const { return current.cFileName; }
    // True when the current entry has every attribute of the mask.
    bool MatchesMask(DWORD mask) const { return (current.dwFileAttributes & mask) == mask; }
    // The current entry's name without its extension.
    std::wstring GetFileTitle() const;
    // The folder of the search pattern joined with the current entry's name.
    std::wstring GetFilePath() const;

private:
    FindHandle search;
    std::wstring root;
    WIN32_FIND_DATAW current{};
    WIN32_FIND_DATAW next{};
    bool hasNext = false;
};
