// The Protected Storage key of the test prefix's HKCU, written for one test and removed afterwards.
#include "UserSids.h"

#include "framework/Handles.h"

#include <gtest/gtest.h>

UserSids::UserSids(const std::vector<std::string>& subkeys) {
    RegDeleteTreeA(HKEY_CURRENT_USER, kProtectedStorageKey);
    for (const std::string& subkey : subkeys) {
        HKEY key = nullptr;
        const std::string path = std::string(kProtectedStorageKey) + "\\" + subkey;
        EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS)
            << path;
        RegKey owner(key);
    }
}

UserSids::~UserSids() { RegDeleteTreeA(HKEY_CURRENT_USER, kProtectedStorageKey); }
