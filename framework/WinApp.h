// The application object: start-up and shutdown hooks and the registry profile.
#pragma once
#include <windows.h>
#include <string>

class CWinApp {
public:
    // With no name, the application is named after its executable file, without folder and extension.
    explicit CWinApp(const char* name = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Runs InitInstance and ExitInstance; there is no message loop of the application's own.
    int Run();

    const std::string& AppName() const { return appName; }

    // Profile values then live under HKEY_CURRENT_USER\Software\<company>\<application name>\<section>.
    void SetRegistryKey(const char* company);
    int GetProfileInt(const char* section, const char* entry, int defaultValue) const;
    std::string GetProfileString(const char* section, const char* entry, const char* defaultValue = "") const;
    // On failure the registry's status is the thread's last error.
    bool WriteProfileInt(const char* section, const char* entry, int value);
    // A null value deletes the entry.
    bool WriteProfileString(const char* section, const char* entry, const char* value);

private:
    std::string SectionPath(const char* section) const;

    std::string appName;
    std::string registryKey;
};

// The one application object of the process, or null before it is constructed.
CWinApp* AfxGetApp();
