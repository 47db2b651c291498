// Finding the language files in a folder, each with what tells whether it has changed.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A file found in the language folder: its name (without folder), its last write time and size.
struct LanguageFileStamp {
    std::wstring name;
    FILETIME lastWrite{};
    ULONGLONG size = 0;
};

// Whether two stamps say the file is still the one read before.
bool SameStamp(const LanguageFileStamp& a, const LanguageFileStamp& b);

// Every entry matching pattern whose name contains ".lng" (case-sensitive, at any position; "."
// and ".." left out), in the order the file system gives them; none when nothing matches.
std::vector<LanguageFileStamp> FindLanguageFiles(const std::wstring& pattern);
