// The application object and its registry profile.
#include "WinApp.h"

#include "Handles.h"
#include "ProgramPath.h"
#include "Text.h"

#include <shlwapi.h>

#include <cwchar>
#include <vector>

namespace {

// Keeps the pointer through which WinMain finds the application, runs its start and end hooks, and
// stores settings in the registry. Reading or writing a value builds the path from company,
// application name and section, opens the key with OpenSection and lets RegKey close it on return.
// Reads never create a key and fall back to the caller's default. SetRegistryKey has to come
// before the first profile call, because the path is built afresh from its value each time.
CWinApp* theApp = nullptr;

std::wstring ExecutableTitle() {
    std::wstring name = RunningProgramPath();
    std::wstring::size_type slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos) name.erase(0, slash + 1);
    std::wstring::size_type dot = name.rfind(L'.');
    if (dot != std::wstring::npos) name.erase(dot);
    return name;
}

// The registry answers with a status rather than the thread's last error; a failure is
// handed on as the last error, so the caller can report it as any other failed call.
bool Succeeded(LSTATUS status) {
    if (status == ERROR_SUCCESS) return true;
    SetLastError(DWORD(status));
    return false;
}

// Returns an empty RegKey on failure, with the status left as the last error; DeleteProfile
// depends on that. Creating also makes missing parent keys and asks for write access.
RegKey OpenSection(const std::wstring& path, bool create) {
    HKEY key = nullptr;
    LSTATUS status = create
        ? RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr)
        : RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key);
    return RegKey(Succeeded(status) ? key : nullptr);
}

}  // namespace

// WinMain gets its object from this pointer, so the application object must be constructed before
// WinMain runs, as a global is.
CWinApp::CWinApp(const char* name) : appName(name ? Widen(name) : ExecutableTitle()) { theApp = this; }

CWinApp::~CWinApp() {
    // Only the registered object clears the pointer; an earlier one destroyed after a later one
    // was constructed leaves it alone.
    if (theApp == this) theApp = nullptr;
}

CWinApp* AfxGetApp() { return theApp; }

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

int CWinApp::Run() {
    // A dialog-based application does all its work inside InitInstance, so a FALSE there
    // is the normal way to end, exactly like a refused start.
    InitInstance();
    return ExitInstance();
}

void CWinApp::SetRegistryKey(const char* company) { registryKey = company; }

std::wstring CWinApp::CompanyPath() const { return Widen("Software\\" + registryKey); }

std::wstring CWinApp::ApplicationKeyPath() const { return CompanyPath() + L"\\" + appName; }

std::wstring CWinApp::SectionPath(const char* section) const { return ApplicationKeyPath() + L"\\" + Widen(section); }

// A missing key or entry, another type or a wrong size all give the default.
int CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue) const {
    RegKey key = OpenSection(SectionPath(section), false);
    if (!key) return defaultValue;
    DWORD type = 0, value = 0, bytes = sizeof value;
    if (RegQueryValueExW(key.get(), Widen(entry).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &bytes) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || bytes != sizeof value)
        return defaultValue;
    // Negative numbers survive the unsigned storage: -1 is written as 0xFFFFFFFF and read back as
    // -1.
    return int(value);
}

std::wstring CWinApp::GetProfileString(const char* section, const char* entry, const wchar_t* defaultValue) const {
    RegKey key = OpenSection(SectionPath(section), false);
    if (!key) return defaultValue;
    const std::wstring name = Widen(entry);
    // The value may grow between the two calls; ask again until it fits.
    std::vector<wchar_t> buffer;
    for (;;) {
        DWORD type = 0, bytes = 0;
        if (RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS || type != REG_SZ)
            return defaultValue;
        // Three characters stored without a terminator take 6 bytes, so 4 characters are
        // allocated. `bytes` stays 6 as the limit of the next call, which keeps the last character
        // zero.
        buffer.assign(bytes / sizeof(wchar_t) + 1, L'\0');
        LSTATUS status = RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &bytes);
        if (status == ERROR_MORE_DATA) continue;
        if (status != ERROR_SUCCESS || type != REG_SZ) return defaultValue;
        // A stored string need not carry its terminator, nor fill its last character; the extra
        // character above supplies one.
        return std::wstring(buffer.data(), wcsnlen(buffer.data(), bytes / sizeof(wchar_t)));
    }
}

bool CWinApp::WriteProfileInt(const char* section, const char* entry, int value) {
    RegKey key = OpenSection(SectionPath(section), true);
    if (!key) return false;
    DWORD data = DWORD(value);
    return Succeeded(RegSetValueExW(key.get(), Widen(entry).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data));
}

// The stored size counts the terminator: "ab" is written as 3 characters, 6 bytes.
bool CWinApp::WriteProfileString(const char* section, const char* entry, const std::wstring& value) {
    RegKey key = OpenSection(SectionPath(section), true);
    if (!key) return false;
    return Succeeded(RegSetValueExW(key.get(), Widen(entry).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                    DWORD((value.size() + 1) * sizeof(wchar_t))));
}

bool CWinApp::WriteProfileString(const char* section, const char* entry, const char* value) {
    if (value) return WriteProfileString(section, entry, Widen(value));
    // Opened as for writing, because deleting a value needs write access. Deleting an entry that
    // is not there returns false.
    RegKey key = OpenSection(SectionPath(section), true);
    return key && Succeeded(RegDeleteValueW(key.get(), Widen(entry).c_str()));
}

std::vector<std::wstring> CWinApp::GetProfileEntries(const char* section) const {
    std::vector<std::wstring> names;
    RegKey key = OpenSection(SectionPath(section), false);
    if (!key) return names;
    // Value names are at most 16383 characters.
    std::vector<wchar_t> name(16384);
    for (DWORD index = 0;; ++index) {
        // Set again on each pass: the call takes the capacity here and replaces it with the name's
        // length, without terminator.
        DWORD length = DWORD(name.size());
        if (RegEnumValueW(key.get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.emplace_back(name.data(), length);
    }
    return names;
}

bool CWinApp::DeleteProfile() {
    const std::wstring company = CompanyPath();
    const LSTATUS removed = SHDeleteKeyW(HKEY_CURRENT_USER, ApplicationKeyPath().c_str());
    if (removed != ERROR_FILE_NOT_FOUND && !Succeeded(removed)) return false;
    // Other programs of the company may keep their settings beside ours.
    DWORD subkeys = 0, values = 0;
    {
        RegKey key = OpenSection(company, false);
        if (!key) return GetLastError() == ERROR_FILE_NOT_FOUND;
        if (!Succeeded(RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr,
                                        nullptr, nullptr, nullptr)))
            return false;
    }
    return subkeys != 0 || values != 0 || Succeeded(RegDeleteKeyW(HKEY_CURRENT_USER, company.c_str()));
}
