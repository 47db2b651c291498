// What the can tells the user after a put-back that could not return everything.
#pragma once
#include "shell/RecycleBinItems.h"

#include <string>
#include <vector>

class CLanguageTable;

// How many of the drop's items came back, then, for each of the first few that did not, its name
// and why, and how many more did not; empty when everything came back (or nothing was asked).
std::wstring PutBackReport(const std::vector<PutBackResult>& results, const CLanguageTable& texts);
