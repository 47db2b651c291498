// The running program's information label, found from outside by its title.
#include "LabelWindow.h"

#include "ProcessWindows.h"
#include "render/LabelTitle.h"

namespace {


bool IsLabel(HWND window) { return WindowTitle(window) == kLabelTitle; }

}  // namespace

// IsWindowVisible may return any nonzero value, so it is compared with FALSE before it is matched
// against the wanted state.
HWND WaitForLabel(DWORD processId, bool visible, DWORD milliseconds) {
    return WaitForProcessWindow(
        processId, [&](HWND window) { return IsLabel(window) && (IsWindowVisible(window) != FALSE) == visible; },
        milliseconds);
}

HWND WaitForPlacedLabel(DWORD processId, DWORD milliseconds) {
    return WaitForProcessWindow(
        processId,
        [](HWND window) {
            // A label with an empty rectangle is passed over, so finding the title alone does not
            // end the wait.
            RECT place{};
            return IsLabel(window) && GetWindowRect(window, &place) && !IsRectEmpty(&place);
        },
        milliseconds);
}
