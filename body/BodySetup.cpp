// The body window's set-up, and the picture operations that its messages use again.
#include "BodyDlg.h"
#include "Fades.h"

#include "framework/WorkerThread.h"
#include "render/CanWindow.h"
#include "render/Gdiplus.h"
#include "res/resource.h"

#include <psapi.h>

#include <memory>

namespace {

constexpr char kBodyTitle[] = "Orvo's Pailwick BodyWindow.";
constexpr UINT kDesktopWatchMilliseconds = 500;

// Everything the start-up fade draws with, copied when it starts: the thread owns it, so it
// never reads the body window while the window's thread changes it, nor after it is gone.
struct StartupFade {
    HWND window;
    std::string picture;
    PictureBounds bounds;
    int size;
    int alpha;
};

DWORD WINAPI StartupFadeThread(void* parameter) {
    std::unique_ptr<StartupFade> fade(static_cast<StartupFade*>(parameter));
    for (int opacity : StartupFadeSteps(fade->alpha)) {
        UpdateCanWindow(fade->window, fade->picture, fade->bounds, fade->size, BYTE(opacity));
        Sleep(kFadeStepMilliseconds);
    }
    PostMessageA(fade->window, WM_FADEINDONE, 0, fade->alpha);
    return 222;
}

}  // namespace

CBodyDlg::CBodyDlg(const DriveSystem& driveSystem) : CDialog(IDD_BODY), drives(driveSystem) {}

BOOL CBodyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(kBodyTitle);
    icon.reset(static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR)));
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon.get()));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon.get()));

    LoadSettings();
    ValidateMediaPaths();

    // The layered style must be in place before the first drawing.
    ModifyStyleEx(WS_EX_CONTROLPARENT, WS_EX_LAYERED | WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    ApplySize(size);
    const POINT position = ReadPosition();
    // On the bottom, the window's own WM_WINDOWPOSCHANGING turns this into a move to the bottom.
    SetWindowPos(windowLevel == 1 ? HWND_TOP : HWND_TOPMOST, position.x, position.y, size, size, 0);
    SetTimer(kDesktopWatchTimer, kDesktopWatchMilliseconds);

    MeasurePicture();
    if (effect)
        StartStartupFade();
    else
        DrawCan(GetSafeHwnd(), currentPicture, size, BYTE(alpha));
    SetTimer(kPollTimer, UINT(interval));

    TrimWorkingSet();
    return TRUE;
}

void CBodyDlg::StartStartupFade() {
    auto fade = std::make_unique<StartupFade>(StartupFade{GetSafeHwnd(), currentPicture, pictureBounds, size, alpha});
    // Once the thread runs, it owns the copy.
    if (BeginWorkerThread(StartupFadeThread, fade.get(), THREAD_PRIORITY_HIGHEST)) fade.release();
}

void CBodyDlg::ChoosePicture() { currentPicture = IsRecycleBinEmpty() ? emptyPicture : fullPicture; }

void CBodyDlg::MeasurePicture() {
    GdipImage image(currentPicture);
    if (!image.get()) return;
    Gdiplus::RectF bounds;
    Gdiplus::Unit unit;
    if (gdip::GdipGetImageBounds(image.get(), &bounds, &unit) == Gdiplus::Ok)
        pictureBounds = PictureBounds{bounds.X, bounds.Y, bounds.Width, bounds.Height};
}

void CBodyDlg::ApplySize(int pixels) {
    size = pixels;
    ChoosePicture();
}

void CBodyDlg::TrimWorkingSet() const {
    DWORD processId = 0;
    GetWindowThreadProcessId(GetSafeHwnd(), &processId);
    KernelHandle process(OpenProcess(PROCESS_ALL_ACCESS, FALSE, processId));
    EmptyWorkingSet(process.get());
}
