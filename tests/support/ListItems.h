// A string list's items as 8-bit text, for comparing with a test's expectations.
#pragma once
#include "framework/StringList.h"
#include "framework/Text.h"

#include <string>
#include <vector>

inline std::vector<std::string> Items(const CStringList& list) {
    std::vector<std::string> items;
    for (const std::wstring& item : list) items.push_back(Narrow(item));
    return items;
}
