// Plain rules of the settings store, kept apart from the registry so they read on their own.
#pragma once
#include "framework/StringList.h"

#include <windows.h>

#include <string>

// Section and key names of the profile.
namespace settings {
constexpr char kStatus[] = "Status";
constexpr char kToolTip[] = "ToolTip";
constexpr char kPosition[] = "Position";

constexpr char kDefaultEmptyPicture[] = "icon\\empty.png";
constexpr char kDefaultFullPicture[] = "icon\\full.png";
constexpr char kDefaultSound[] = "sound\\Recycle.wav";
constexpr int kTrashSlotsCleared = 20;
}  // namespace settings

// True when an entry equal to `item` (exact, case-sensitive) is already in the list.
bool ListContains(const CStringList& list, const std::string& item);

// The can's top-left corner when none is stored: half a size right of and below the screen centre.
POINT DefaultCanPosition(int size, int screenWidth, int screenHeight);

// The display name of the interface language for a system default language identifier.
std::string DefaultLanguage(LANGID systemLanguage);
