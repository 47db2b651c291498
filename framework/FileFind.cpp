// A directory search that keeps one entry of look-ahead.
#include "FileFind.h"

#include <cstring>

bool CFileFind::FindFile(const std::string& pattern) {
    Close();
    search.reset(FindFirstFileA(pattern.c_str(), &next));
    if (!search) return false;
    hasNext = true;
    std::string::size_type slash = pattern.find_last_of("\\/:");
    root = slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
    return true;
}

bool CFileFind::FindNextFile() {
    if (!hasNext) return false;
    current = next;
    hasNext = ::FindNextFileA(search.get(), &next) != FALSE;
    return hasNext;
}

void CFileFind::Close() {
    search.reset();
    hasNext = false;
    current = WIN32_FIND_DATAA{};
}

bool CFileFind::IsDots() const {
    return std::strcmp(current.cFileName, ".") == 0 || std::strcmp(current.cFileName, "..") == 0;
}

bool CFileFind::IsDirectory() const { return (current.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

std::string CFileFind::GetFileTitle() const {
    std::string name = current.cFileName;
    std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string CFileFind::GetFilePath() const { return root + current.cFileName; }
