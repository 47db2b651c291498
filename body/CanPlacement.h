// Where the can stands among the monitors: where the user can reach it, after the display settings
// changed, at start-up, after a drag, after a change of its size, and when its monitor went without
// a word; the label follows the monitors with it.
#pragma once
#include "render/DisplaySystem.h"
#include "render/LabelWnd.h"

#include <windows.h>

class CCanPlacement {
public:
    // Both must outlive the placement; the label need not exist yet.
    CCanPlacement(const DisplaySystem& displaySystem, CLabelWnd& canLabel) : displays(displaySystem), label(canLabel) {}

    // Saved on a monitor that is gone, the can would come up where no screen shows it.
    POINT ReachableStored(POINT stored, int size) const;
    // After a drag, or a drawing that changed the can's extent.
    void KeepReachable(HWND can) const;
    void OnDisplaysChanged(HWND can) const;
    // On the poll's timer: a can that no monitor shows is brought in as a display change would.
    void OnPoll(HWND can) const;

private:
    const DisplaySystem& displays;
    CLabelWnd& label;
};
