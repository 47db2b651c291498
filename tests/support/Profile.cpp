// Direct access to one application's settings in the registry, independent of the program's own.
#include "Profile.h"

#include "Failure.h"
#include "framework/Handles.h"
#include "framework/Text.h"
#include "res/resource.h"

namespace {

// Creating also makes the missing parent keys. Reading never creates, so asking for a value leaves
// an absent section absent. On failure the returned handle is empty, which callers check before
// use.
RegKey Open(const std::wstring& path, bool create) {
    HKEY key = nullptr;
    LSTATUS status = create ? RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr)
                            : RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key);
    return RegKey(status == ERROR_SUCCESS ? key : nullptr);
}

}  // namespace

Profile::Profile(const std::string& applicationName) : Profile(Widen(applicationName)) {}

Profile::Profile(const std::wstring& applicationName)
    : root(L"Software\\" + FromAscii(PAILWICK_COMPANY) + L"\\" + applicationName) {
    // Settings left under this name would otherwise show up in the test. Two objects of one name
    // share the same key, so the start or end of either wipes the settings of both.
    Clear();
}

Profile::~Profile() { Clear(); }

std::wstring Profile::Key(const char* section) const { return root + L"\\" + FromAscii(section); }

// Takes the application's key with all its sections but leaves the company's key above it. The
// result is ignored because having no key to delete is an ordinary case.
void Profile::Clear() const { RegDeleteTreeW(HKEY_CURRENT_USER, root.c_str()); }

void Profile::SetInt(const char* section, const char* name, DWORD value) const {
    RegKey key = Open(Key(section), true);
    SUPPORT_ASSERT_TRUE(key);
    SUPPORT_ASSERT_EQ(RegSetValueExA(key.get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value),
                      ERROR_SUCCESS);
}

void Profile::SetString(const char* section, const char* name, const std::string& value) const {
    RegKey key = Open(Key(section), true);
    SUPPORT_ASSERT_TRUE(key);
    // The size counts the ending null, as REG_SZ expects: "abc" is stored as 4 bytes.
    SUPPORT_ASSERT_EQ(
        RegSetValueExA(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), DWORD(value.size() + 1)),
        ERROR_SUCCESS);
}

void Profile::SetWideString(const char* section, const char* name, const std::wstring& value) const {
    RegKey key = Open(Key(section), true);
    SUPPORT_ASSERT_TRUE(key);
    const std::wstring wideName(name, name + strlen(name));  // value names here are ASCII
    // The size is in bytes, not characters, and includes the null: "abc" takes (3 + 1) * 2 = 8.
    SUPPORT_ASSERT_EQ(RegSetValueExW(key.get(), wideName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                     DWORD((value.size() + 1) * sizeof(wchar_t))),
                      ERROR_SUCCESS);
}

std::optional<DWORD> Profile::Int(const char* section, const char* name) const {
    RegKey key = Open(Key(section), false);
    // `bytes` tells the call how much room there is, so a value longer than four bytes fails; a
    // shorter one of another kind is caught by the type check.
    DWORD type = 0, value = 0, bytes = sizeof value;
    if (!key || RegQueryValueExA(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &bytes) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return std::nullopt;
    return value;
}

std::optional<std::string> Profile::String(const char* section, const char* name) const {
    RegKey key = Open(Key(section), false);
    DWORD type = 0, bytes = 0;
    // Without a buffer the call reports only type and size, which then sets the length to read. A
    // missing section, a missing name or another type gives nullopt, distinct from a stored empty
    // string.
    if (!key || RegQueryValueExA(key.get(), name, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS || type != REG_SZ)
        return std::nullopt;
    std::string value(bytes, '\0');
    RegQueryValueExA(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &bytes);
    // The stored size usually includes the null, which must not stay in the text: "abc" arrives as
    // 4 characters and is cut to 3. The bound covers data stored without a null.
    value.resize(strnlen(value.c_str(), value.size()));
    return value;
}

std::optional<std::wstring> Profile::WideString(const char* section, const char* name) const {
    RegKey key = Open(Key(section), false);
    const std::wstring wideName(name, name + strlen(name));
    DWORD type = 0, bytes = 0;
    if (!key || RegQueryValueExW(key.get(), wideName.c_str(), nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS || type != REG_SZ)
        return std::nullopt;
    // The registry counts bytes: 8 of them make 4 wide characters, cut to 3 below when the last is
    // the null.
    std::wstring value(bytes / sizeof(wchar_t), L'\0');
    RegQueryValueExW(key.get(), wideName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &bytes);
    value.resize(wcsnlen(value.c_str(), value.size()));
    return value;
}

std::vector<std::string> Profile::Names(const char* section) const {
    std::vector<std::string> names;
    RegKey key = Open(Key(section), false);
    if (!key) return names;
    for (DWORD index = 0;; ++index) {
        char name[256];
        // Set afresh on each pass, because the call replaces the buffer's size with the name's
        // length, without its null.
        DWORD length = sizeof name;
        // Running past the last value is reported as an error too, and that is how the loop
        // normally ends.
        if (RegEnumValueA(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.emplace_back(name, length);
    }
    return names;
}

bool UserKeyExists(const std::string& path) {
    HKEY opened = nullptr;
    // False for any failure to open, so a key that exists but cannot be read counts as absent.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
    RegCloseKey(opened);
    return true;
}
