// The Protected Storage key of the test prefix's HKCU, written for one test and removed afterwards.
#include "UserSids.h"

#include "Failure.h"
#include "framework/Handles.h"
#include "framework/Text.h"

UserSids::UserSids(const std::vector<std::string>& subkeys) {
    RegDeleteTreeW(HKEY_CURRENT_USER, kProtectedStorageKey);
    for (const std::string& subkey : subkeys) {
        HKEY key = nullptr;
        const std::wstring path = std::wstring(kProtectedStorageKey) + L"\\" + Widen(subkey);
        SUPPORT_EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                          ERROR_SUCCESS, Narrow(path));
        RegKey owner(key);
    }
}

UserSids::~UserSids() { RegDeleteTreeW(HKEY_CURRENT_USER, kProtectedStorageKey); }
