// The dialogs a window owns, whichever thread of the program shows them, closed as refused.
#include "OwnedDialogs.h"

#include "Trace.h"

#include <cwchar>
#include <vector>

namespace {

bool IsDialogBox(HWND window) {
    wchar_t name[16] = {};
    return GetClassNameW(window, name, 16) && std::wcscmp(name, L"#32770") == 0;
}

bool IsOwnedBy(HWND window, HWND owner) {
    for (HWND above = GetWindow(window, GW_OWNER); above; above = GetWindow(above, GW_OWNER))
        if (above == owner) return true;
    return false;
}

struct OwnedSearch {
    HWND owner;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectOwnedDialog(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<OwnedSearch*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsDialogBox(window) && IsOwnedBy(window, search->owner))
        search->found.push_back(window);
    return TRUE;
}

void Refuse(HWND dialog) {
    // A question of Yes and No (the shell's, before it deletes) may not take Cancel at all.
    const int answer = GetDlgItem(dialog, IDNO) ? IDNO : IDCANCEL;
    const LPARAM button = reinterpret_cast<LPARAM>(GetDlgItem(dialog, answer));
    // Handled at once within this thread; queued for another thread, which may be busy.
    if (!SendNotifyMessageW(dialog, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), button)) TraceFailure("SendNotifyMessageW");
}

}  // namespace

void RefuseOwnedDialogs(HWND owner) {
    OwnedSearch search{owner, {}};
    // Collected first, so that no dialog ends while the walk runs.
    if (!EnumWindows(CollectOwnedDialog, reinterpret_cast<LPARAM>(&search))) TraceFailure("EnumWindows");
    for (HWND dialog : search.found) Refuse(dialog);
}
