// The recycle bin itself handed to the shell: its folder window, its property sheet, emptying it.
#pragma once
#include <windows.h>

// Runs "open" (or "explore") on the recycle bin's item identifier list, so the user gets the
// window the desktop's own icon gives. True when the shell took the verb.
bool OpenRecycleBin(bool explore);
// Runs "properties" on the recycle bin. True when the shell took the verb.
bool ShowRecycleBinProperties();
// Empties the recycle bin of every drive. The shell asks first (with its progress and sound as
// usual, its windows owned by `owner`) unless the user has told it not to confirm deletions.
// Returns once the shell is done. True only when it was emptied: a refusal or a failure gives
// false (Wine's shell reports a refusal as success; the bin's next answer tells).
bool EmptyRecycleBin(HWND owner);
