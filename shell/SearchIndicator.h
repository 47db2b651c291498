// The busy icon in the notification area while the recycle folders are searched: a bar that
// fills and empties in steps of 200 ms until the search is over.
#pragma once
#include "IndicatorFrames.h"
#include "framework/Handles.h"

#include <windows.h>
#include <shellapi.h>

#include <array>

// The notification call and the window's step timer, behind a seam for tests.
class IndicatorPlatform {
public:
    virtual ~IndicatorPlatform() = default;
    virtual BOOL NotifyIcon(DWORD message, NOTIFYICONDATAW* data) const = 0;
    // The window receives WM_TIMER with `timer` every `milliseconds` until told to stop.
    virtual void StartSteps(HWND window, UINT_PTR timer, DWORD milliseconds) const = 0;
    virtual void StopSteps(HWND window, UINT_PTR timer) const = 0;
};
const IndicatorPlatform& SystemIndicatorPlatform();

constexpr DWORD kIndicatorStepMilliseconds = 200;
constexpr UINT kIndicatorIconId = 128;

// The icon as its window's thread drives it: shown when a search starts, a frame further on each
// tick of the window's step timer, removed when the search ends or the indicator goes.
class CSearchIndicator {
public:
    // `timer` is the window's timer identifier for the steps.
    explicit CSearchIndicator(UINT_PTR timer, const IndicatorPlatform& platform = SystemIndicatorPlatform());
    ~CSearchIndicator() { Hide(); }
    CSearchIndicator(const CSearchIndicator&) = delete;
    CSearchIndicator& operator=(const CSearchIndicator&) = delete;

    // Adds the icon to the window's notification area and starts the steps; a search that starts
    // while the icon shows keeps it as it is. Without a window there is nowhere to show it.
    void Show(HWND window);
    // The window's step timer ticked: the next frame.
    void Step();
    // The notification area was made anew (Explorer restarted and forgot every icon): a showing
    // icon is added again at the frame it has reached; nothing happens when it does not show.
    void AddAgain();
    // Removes the icon and stops the steps; nothing happens when it does not show.
    void Hide();
    bool Showing() const { return showing; }

private:
    void Notify(DWORD message, HICON frame) const;

    UINT_PTR timer;
    const IndicatorPlatform& platform;
    std::array<IconHandle, kIndicatorFrames> frames;
    // The notification record is made afresh for each call: its size depends on the system version
    // a file is compiled for, so it must not be part of this class's layout.
    HWND shownOn = nullptr;
    bool showing = false;
    IndicatorFrame position = kBeforeTheFirstIndicatorFrame;
};
