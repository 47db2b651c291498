// The application object: start-up and shutdown hooks and the registry profile.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

class CWinApp {
public:
    // A name given in code is in the ANSI code page; with none, the application is named after its
    // executable file, without folder and extension, in whatever script that file is named.
    explicit CWinApp(const char* name = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Runs InitInstance and ExitInstance; there is no message loop of the application's own.
    int Run();

    const std::wstring& AppName() const { return appName; }

    // Profile values then live under HKEY_CURRENT_USER\Software\<company>\<application name>\<section>.
    void SetRegistryKey(const char* company);
    // "Software\<company>\<application name>", below HKEY_CURRENT_USER.
    std::wstring ApplicationKeyPath() const;
    // Strings are kept in UTF-16, so that names in any script survive; section and entry names are
    // ASCII. A value an 8-bit program stored reads back as the same text.
    int GetProfileInt(const char* section, const char* entry, int defaultValue) const;
    std::wstring GetProfileString(const char* section, const char* entry, const wchar_t* defaultValue) const;
    // On failure the registry's status is the thread's last error.
    bool WriteProfileInt(const char* section, const char* entry, int value);
    bool WriteProfileString(const char* section, const char* entry, const std::wstring& value);
    // A null value deletes the entry.
    bool WriteProfileString(const char* section, const char* entry, const char* value);
    // The names of a section's values, as the registry keeps them.
    std::vector<std::wstring> GetProfileEntries(const char* section) const;
    // Deletes the application's key with all its sections, and the company's key when nothing
    // else is left in it. False on a failure, whose status is the thread's last error.
    bool DeleteProfile();

private:
    std::wstring CompanyPath() const;
    std::wstring SectionPath(const char* section) const;

    std::wstring appName;
    std::string registryKey;
};

// The one application object of the process, or null before it is constructed.
CWinApp* AfxGetApp();
