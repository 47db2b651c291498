// The busy icon in the notification area while the recycle folders are searched.
#include "SearchIndicator.h"

#include "framework/Trace.h"
#include "res/resource.h"

namespace {

constexpr int kFrameIds[kIndicatorFrames] = {IDI_SEARCH_0, IDI_SEARCH_1, IDI_SEARCH_2, IDI_SEARCH_3,
                                             IDI_SEARCH_4, IDI_SEARCH_5, IDI_SEARCH_6, IDI_SEARCH_7};
constexpr wchar_t kTip[] = L"Pailwick Search...";

class SystemPlatform : public IndicatorPlatform {
public:
    BOOL NotifyIcon(DWORD message, NOTIFYICONDATAW* data) const override { return Shell_NotifyIconW(message, data); }
    void StartSteps(HWND window, UINT_PTR timer, DWORD milliseconds) const override {
        if (!SetTimer(window, timer, milliseconds, nullptr)) TraceFailure("SetTimer");
    }
    void StopSteps(HWND window, UINT_PTR timer) const override {
        if (!KillTimer(window, timer)) TraceFailure("KillTimer");
    }
};

}  // namespace

const IndicatorPlatform& SystemIndicatorPlatform() {
    static const SystemPlatform platform;
    return platform;
}

CSearchIndicator::CSearchIndicator(UINT_PTR stepTimer, const IndicatorPlatform& indicatorPlatform)
    : timer(stepTimer), platform(indicatorPlatform) {}

void CSearchIndicator::Show(HWND window) {
    if (showing || !window) return;
    // Loaded for each showing and freed with it: searches are rare, the idle can stays small.
    for (int i = 0; i < kIndicatorFrames; ++i) {
        // A frame that cannot be loaded leaves the icon without a picture for its steps.
        frames[size_t(i)].reset(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kFrameIds[i]),
                                                              IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR)));
        if (!frames[size_t(i)]) TraceFailure("LoadImageW");
    }
    shownOn = window;
    showing = true;
    position = kBeforeTheFirstIndicatorFrame;
    Notify(NIM_ADD, frames[0].get());
    platform.StartSteps(window, timer, kIndicatorStepMilliseconds);
    // The bar's first frame shows at once; the timer brings the next ones.
    Step();
}

void CSearchIndicator::Step() {
    if (!showing) return;
    position = NextIndicatorFrame(position);
    Notify(NIM_MODIFY, frames[size_t(position.index)].get());
}

void CSearchIndicator::AddAgain() {
    if (showing) Notify(NIM_ADD, frames[size_t(position.index)].get());
}

void CSearchIndicator::Hide() {
    if (!showing) return;
    showing = false;
    platform.StopSteps(shownOn, timer);
    Notify(NIM_DELETE, nullptr);
    for (IconHandle& frame : frames) frame.reset();
}

void CSearchIndicator::Notify(DWORD message, HICON frame) const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = shownOn;
    data.uID = kIndicatorIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = WM_SEARCHICONCALLBACK;
    data.hIcon = frame;
    lstrcpynW(data.szTip, kTip, ARRAYSIZE(data.szTip));
    // Without a notification area the calls fail; the search goes on regardless.
    if (!platform.NotifyIcon(message, &data)) TraceFailure("Shell_NotifyIconW");
}
