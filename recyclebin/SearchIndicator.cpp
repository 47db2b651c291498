// The busy icon in the notification area while the recycle folders are searched.
#include "SearchIndicator.h"

#include "framework/Handles.h"
#include "framework/Trace.h"
#include "framework/WorkerThread.h"
#include "res/resource.h"

#include <array>
#include <cstring>

namespace {

// Shows an animated icon on a worker thread and steps through its frames until a shared flag turns
// nonzero, then removes it. StartSearchIndicator packs the window, flag and platform into a heap
// record that the new thread takes over and passes to RunSearchIndicator. The record holds its own
// share of the flag, but only a plain pointer to the platform, which must outlive the thread.
constexpr int kFrameIds[kIndicatorFrames] = {IDI_SEARCH_0, IDI_SEARCH_1, IDI_SEARCH_2, IDI_SEARCH_3,
                                             IDI_SEARCH_4, IDI_SEARCH_5, IDI_SEARCH_6, IDI_SEARCH_7};
constexpr char kTip[] = "Pailwick Search...";
constexpr DWORD kExitCode = 999;

class SystemPlatform : public IndicatorPlatform {
public:
    BOOL NotifyIcon(DWORD message, NOTIFYICONDATAA* data) const override { return Shell_NotifyIconA(message, data); }
    void Pause(DWORD milliseconds) const override { Sleep(milliseconds); }
};

// A frame that cannot be loaded leaves the icon without a picture for its steps.
std::array<IconHandle, kIndicatorFrames> LoadFrames() {
    std::array<IconHandle, kIndicatorFrames> frames;
    for (int i = 0; i < kIndicatorFrames; ++i) {
        // Without LR_SHARED each load makes a separate icon, owned by its handle in the array.
        frames[size_t(i)].reset(static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kFrameIds[i]),
                                                              IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR)));
        if (!frames[size_t(i)]) TraceFailure("LoadImageA");
    }
    return frames;
}

// Without a notification area, or with a second indicator already showing the icon, the calls
// fail; the scan goes on regardless.
void Notify(const IndicatorPlatform& platform, DWORD message, NOTIFYICONDATAA& data) {
    if (!platform.NotifyIcon(message, &data)) TraceFailure("Shell_NotifyIconA");
}

struct IndicatorStart {
    HWND window;
    ScanFlag scanDone;
    const IndicatorPlatform* platform;
};

DWORD WINAPI SearchIndicatorThread(void* parameter) {
    // Taking the record back into a unique_ptr frees it, and its share of the flag, when the
    // thread function returns.
    std::unique_ptr<IndicatorStart> start(static_cast<IndicatorStart*>(parameter));
    RunSearchIndicator(start->window, *start->scanDone, *start->platform);
    return kExitCode;
}

}  // namespace

const IndicatorPlatform& SystemIndicatorPlatform() {
    static const SystemPlatform platform;
    return platform;
}

// An overshoot is undone by turning the step and applying it again: from 7 with step 1 the index
// reaches 8, the step becomes -1 and the index is 7 once more; the next call gives 6.
void NextIndicatorFrame(int& index, int& step) {
    index += step;
    if (index > kIndicatorFrames - 1) {
        step = -1;
        index += step;
    } else if (index < 0) {
        step = 1;
        index += step;
    }
}

void RunSearchIndicator(HWND window, const std::atomic<int>& scanDone, const IndicatorPlatform& platform) {
    const std::array<IconHandle, kIndicatorFrames> frames = LoadFrames();
    NOTIFYICONDATAA data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = kIndicatorIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kIndicatorCallbackMessage;
    data.hIcon = frames[0].get();
    // The last byte is never written and stays zero from the initialisation, so the tip is
    // terminated at any length.
    std::strncpy(data.szTip, kTip, sizeof data.szTip - 1);
    Notify(platform, NIM_ADD, data);

    // Starting at -1 makes the first step land on frame 0.
    int step = 1, index = -1;
    // The flag is read once per step, so the icon can outlast the scan by about one pause.
    while (scanDone.load() == 0) {
        NextIndicatorFrame(index, step);
        data.hIcon = frames[size_t(index)].get();
        Notify(platform, NIM_MODIFY, data);
        platform.Pause(kIndicatorStepMilliseconds);
    }
    Notify(platform, NIM_DELETE, data);
}

void StartSearchIndicator(HWND window, ScanFlag scanDone, const IndicatorPlatform& platform) {
    auto start = std::make_unique<IndicatorStart>(IndicatorStart{window, std::move(scanDone), &platform});
    // Once the thread runs, it owns the start record.
    if (BeginWorkerThread(SearchIndicatorThread, start.get(), THREAD_PRIORITY_NORMAL))
        start.release();
    else
        TraceFailure("CreateThread");
}
