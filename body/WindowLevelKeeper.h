// Window level 0, on the bottom: the can stays below every window while the desktop view
// stands, and comes to the top while the desktop shell window has lost its view.
#pragma once
#include "dialogs/DialogSettings.h"

#include <windows.h>

class CWindowLevelKeeper {
public:
    // The level is the setting's own, read at every decision: the settings dialog may change it.
    explicit CWindowLevelKeeper(const WindowLevel& windowLevel) : level(windowLevel) {}
    CWindowLevelKeeper(const CWindowLevelKeeper&) = delete;
    CWindowLevelKeeper& operator=(const CWindowLevelKeeper&) = delete;

    bool KeepsAtBottom() const { return level == WindowLevel::Bottom && !desktopDetached && !heldForward; }

    // The kept window's own messages; a move to the bottom is posted to it as WM_MOVETOBOTTOM.
    void OnWindowPosChanging(WINDOWPOS& position) const;
    void OnWindowPosChanged(HWND window, const WINDOWPOS& position);
    void OnActivate(HWND window, WORD state);
    LRESULT OnMoveToBottom(HWND window);

    // On the bottom level: true when the desktop's view came or went since the last look.
    bool DesktopViewChanged();
    // After a change: the window is shown topmost, and goes to the bottom again where it belongs.
    void FollowDesktop(HWND window);
    // Explorer has made a new desktop window (it announces its new taskbar), which stands above the
    // window kept at the bottom: the view is taken from the new desktop and the window follows it.
    void OnDesktopMadeAnew(HWND window);
    // The user called the window forward (its keyboard shortcut): it stands above the other windows
    // until Release, then goes back to its level.
    void HoldForward(HWND window);
    void Release(HWND window);

private:
    void RequestMoveToBottom(HWND window);
    // The view as the desktop shell window shows it now; false when there is no such window.
    static bool FindDesktop(bool& detached);

    const WindowLevel& level;
    bool desktopDetached = false;
    bool heldForward = false;
    // Both guard the explicit move to the bottom: one is posted at a time, and the move's own
    // z-order change does not ask for another.
    bool moveToBottomPosted = false;
    bool movingToBottom = false;
};
