// The busy icon in the notification area while the recycle folders are searched: a bar that
// fills and empties in steps of 200 ms until the scan says it is done.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <atomic>
#include <memory>

// The notification call and the pause between frames, behind a seam for tests.
class IndicatorPlatform {
public:
    virtual ~IndicatorPlatform() = default;
    virtual BOOL NotifyIcon(DWORD message, NOTIFYICONDATAA* data) const = 0;
    virtual void Pause(DWORD milliseconds) const = 0;
};
const IndicatorPlatform& SystemIndicatorPlatform();

// One scan's flag: 0 while it runs, 1 once it is done. Shared, so that an indicator still
// sleeping its last step never reads a flag whose owner has gone.
using ScanFlag = std::shared_ptr<std::atomic<int>>;

constexpr int kIndicatorFrames = 8;
constexpr DWORD kIndicatorStepMilliseconds = 200;
constexpr UINT kIndicatorIconId = 128;
// Nothing handles it, so clicks on the icon do nothing.
constexpr UINT kIndicatorCallbackMessage = WM_USER + 2;

// Moves the frame index one step: 0, 1, ... 7, 7, 6, ... 0, 0, 1, ...; each end shows twice.
void NextIndicatorFrame(int& index, int& step);

// Shows the icon on `window` until the flag is set, then removes it. Runs on the caller's thread.
void RunSearchIndicator(HWND window, const std::atomic<int>& scanDone, const IndicatorPlatform& platform);

// Starts RunSearchIndicator on a worker thread of its own at normal priority; nobody waits for it.
void StartSearchIndicator(HWND window, ScanFlag scanDone, const IndicatorPlatform& platform = SystemIndicatorPlatform());
