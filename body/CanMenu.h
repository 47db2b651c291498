// The can's context menu, built from its table: the bin's commands, then the program's submenu
// with the sizes, the languages and the switches.
#pragma once
#include "Settings.h"

#include "framework/Handles.h"
#include "shell/DropWorker.h"

class CLanguageTable;

// What the menu shows besides its texts.
struct CanMenuState {
    const CanSettings& settings;
    bool binEmpty;
    // Nothing to put back: the entry is greyed.
    PutBackOffer putBack;
};

// The texts come from the table, the language submenu from its last listing (none without one).
MenuHandle BuildCanMenu(const CanMenuState& state, const CLanguageTable& texts);
