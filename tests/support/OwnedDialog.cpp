// Finding a dialog of another process by its owner, as a user sees it come up.
#include "OwnedDialog.h"

#include "PailwickProcess.h"

#include <cstring>

HWND FindOwnedDialog(DWORD processId, HWND owner) {
    struct Search { DWORD id; HWND owner; HWND found; } search{processId, owner, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* s = reinterpret_cast<Search*>(parameter);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            char className[16] = {};
            GetClassNameA(window, className, sizeof className);
            if (process != s->id || strcmp(className, "#32770") != 0 || !IsWindowVisible(window) ||
                GetWindow(window, GW_OWNER) != s->owner)
                return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForOwnedDialog(DWORD processId, HWND owner, DWORD milliseconds) {
    const DWORD start = GetTickCount();
    do {
        if (HWND found = FindOwnedDialog(processId, owner)) return found;
        PumpMessages(10);
    } while (GetTickCount() - start < milliseconds);
    return nullptr;
}
