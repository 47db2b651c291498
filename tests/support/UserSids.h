// The Protected Storage key of the test prefix's HKCU, whose subkeys the program reads as the
// user's SIDs: written for one test and removed afterwards.
#pragma once
#include "body/RegistryHelper.h"

#include <string>
#include <vector>

class UserSids {
public:
    // Each entry is a subkey path below the key ("S-1-5-21-1" or "Data\\Inner" for a nested one).
    explicit UserSids(const std::vector<std::string>& subkeys);
    ~UserSids();
    UserSids(const UserSids&) = delete;
    UserSids& operator=(const UserSids&) = delete;
};
