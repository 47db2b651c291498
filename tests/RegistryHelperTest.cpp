// The registry helper against the real registry: the user's SIDs as the Protected Storage key
// holds them, and the count of a key's subkeys.
#include "body/RegistryHelper.h"
#include "framework/Text.h"
#include "support/ListItems.h"
#include "support/UserSids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(RegistryHelper, SidsAreTheSubkeysWithoutSubkeysOfTheirOwn) {
    const struct {
        const char* name;
        std::vector<std::string> subkeys;  // none at all: the key is missing
        std::vector<std::string> sids;
    } cases[] = {
        {"the key is missing", {}, {"kept"}},
        {"two SIDs", {"S-1-5-21-1", "S-1-5-21-2"}, {"kept", "S-1-5-21-1", "S-1-5-21-2"}},
        {"a subkey with subkeys is no SID", {"Data\\Inner", "Data\\Other", "S-1-5-21-1"}, {"kept", "S-1-5-21-1"}},
    };
    const CRegistryHelper registry;
    for (const auto& c : cases) {
        UserSids written(c.subkeys);
        CStringList sids;
        sids.AddTail(L"kept");
        registry.ListUserSids(HKEY_CURRENT_USER, kProtectedStorageKey, sids);
        EXPECT_EQ(Items(sids), c.sids) << c.name;
    }
}

TEST(RegistryHelper, CountsSubkeysAndNothingForAMissingKey) {
    UserSids written({"A", "B\\Inner", "C"});
    const CRegistryHelper registry;
    EXPECT_EQ(registry.CountSubkeys(HKEY_CURRENT_USER, kProtectedStorageKey), 3);
    EXPECT_EQ(registry.CountSubkeys(HKEY_CURRENT_USER, (std::wstring(kProtectedStorageKey) + L"\\B").c_str()), 1);
    EXPECT_EQ(registry.CountSubkeys(HKEY_CURRENT_USER, (std::wstring(kProtectedStorageKey) + L"\\missing").c_str()), 0);
}
