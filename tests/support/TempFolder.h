// A folder of its own for one test, removed with everything in it afterwards.
#pragma once
#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return folder; }
    // The path of a name inside the folder.
    std::string operator/(const std::string& name) const { return folder + "\\" + name; }
    // Writes a file inside the folder and returns its path.
    std::string WriteFile(const std::string& name, const std::string& content = "x") const;
    // The same for a name in any script; returns the path in UTF-16.
    std::wstring WriteFile(const std::wstring& name, const std::string& content) const;

private:
    std::string folder;
};
