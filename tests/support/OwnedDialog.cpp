// Finding a dialog of another process by its owner, as a user sees it come up.
#include "OwnedDialog.h"

#include "ProcessWindows.h"

namespace {

std::function<bool(HWND)> OwnedBy(HWND owner) {
    return [owner](HWND window) { return IsDialog(window) && IsWindowVisible(window) && GetWindow(window, GW_OWNER) == owner; };
}

}  // namespace

HWND FindOwnedDialog(DWORD processId, HWND owner) { return FindProcessWindow(processId, OwnedBy(owner)); }

HWND WaitForOwnedDialog(DWORD processId, HWND owner, DWORD milliseconds) {
    return WaitForProcessWindow(processId, OwnedBy(owner), milliseconds);
}
