// Reading language files: finding them in a folder and reading one value of one.
#include "LanguageFiles.h"

#include "framework/FileFind.h"

#include <windows.h>

namespace {

constexpr DWORD kProfileBuffer = 260;

// CharUpperBuffA goes through UTF-16 with the ANSI code page, so the trail byte of a double-byte
// character is never taken for an ASCII letter.
std::string UpperCase(std::string text) {
    if (!text.empty()) CharUpperBuffA(&text[0], DWORD(text.size()));
    return text;
}

}  // namespace

void FindLanguageFiles(const std::string& pattern, CStringList& list) {
    CFileFind find;
    bool more = find.FindFile(pattern);
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots()) continue;
        std::string name = find.GetFileName();
        if (name.find(".lng") != std::string::npos) list.AddTail(name);
    }
}

std::string ReadProfileText(const std::string& path, const char* section, const char* key, const char* defaultText) {
    char buffer[kProfileBuffer] = {};
    GetPrivateProfileStringA(section, key, defaultText, buffer, kProfileBuffer, path.c_str());
    return buffer;
}

std::string WorkingDirectory() {
    // Asked for its length first: a working directory longer than MAX_PATH is read whole.
    DWORD length = GetCurrentDirectoryA(0, nullptr);
    std::string folder(length, '\0');
    length = GetCurrentDirectoryA(length, &folder[0]);
    folder.resize(length < folder.size() ? length : 0);
    return folder;
}

bool SameLanguageName(const std::string& a, const std::string& b) { return UpperCase(a) == UpperCase(b); }
