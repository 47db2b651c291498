// Finding a dialog of another process by its owner, as a user sees it come up.
#pragma once
#include <windows.h>

// A visible top-level dialog (class "#32770") of the process with that owner, or null.
HWND FindOwnedDialog(DWORD processId, HWND owner);
// The same, waited for up to the given time.
HWND WaitForOwnedDialog(DWORD processId, HWND owner, DWORD milliseconds = 10000);
