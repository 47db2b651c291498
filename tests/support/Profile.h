// Direct access to one application's settings in the registry, independent of the program's own.
#pragma once
#include <windows.h>

#include <optional>
#include <vector>
#include <string>

class Profile {
public:
    // The settings of the application of that name; they are removed now and when this ends.
    explicit Profile(const std::string& applicationName);
    // The same for a name in any script.
    explicit Profile(const std::wstring& applicationName);
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    void SetInt(const char* section, const char* name, DWORD value) const;
    void SetString(const char* section, const char* name, const std::string& value) const;
    std::optional<DWORD> Int(const char* section, const char* name) const;
    std::optional<std::string> String(const char* section, const char* name) const;
    // Strings in any script, through the registry's UTF-16 calls.
    void SetWideString(const char* section, const char* name, const std::wstring& value) const;
    std::optional<std::wstring> WideString(const char* section, const char* name) const;
    // Value names of a section, as the registry keeps them.
    std::vector<std::string> Names(const char* section) const;
    void Clear() const;

private:
    std::wstring Key(const char* section) const;
    std::wstring root;
};

// Whether HKEY_CURRENT_USER has the key, such as the settings' or the company's.
bool UserKeyExists(const std::string& path);
