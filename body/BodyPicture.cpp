// The body window's picture: which one shows, its measured bounds, and drawing it.
#include "BodyDlg.h"

#include "framework/Trace.h"
#include "render/CanPicture.h"
#include "render/CanWindow.h"
#include "res/resource.h"

namespace {

SIZE ExtentOf(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

void CBodyDlg::ChoosePicture() { currentPicture = binView.IsEmpty() ? settings.emptyPicture : settings.fullPicture; }

void CBodyDlg::MeasurePicture() {
    // A picture that cannot be read keeps the bounds measured before.
    if (std::optional<PictureBounds> bounds = MeasurePictureFile(currentPicture)) pictureBounds = *bounds;
}

void CBodyDlg::ApplySize(int pixels) {
    settings.size = pixels;
    ChoosePicture();
}

void CBodyDlg::DrawCan(HWND window, const std::wstring& picture, int pixels, BYTE opacity) const {
    const SIZE before = ExtentOf(window);
    UpdateCanWindow(window, canPicture, picture, pictureBounds, pixels, opacity);
    const SIZE after = ExtentOf(window);
    // A larger can may reach off the screen; whether it can still be reached is asked once this
    // drawing is over. Wine reports no new size of a layered window by a message.
    const bool resized = after.cx != before.cx || after.cy != before.cy;
    if (resized && !PostMessageW(window, WM_KEEPREACHABLE, 0, 0)) TraceFailure("PostMessageW");
}
