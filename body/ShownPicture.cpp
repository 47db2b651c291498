// The picture the can shows: the empty or the full one as the bin is, its measured bounds, and
// its drawing, rendered once.
#include "ShownPicture.h"

#include "framework/Trace.h"
#include "framework/Wnd.h"
#include "render/CanPicture.h"
#include "render/CanWindow.h"
#include "res/resource.h"

namespace {

SIZE ExtentOf(HWND window) {
    const RECT rect = WindowRectOf(window);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace

bool CShownPicture::Choose(const DialogSettings& settings, bool binEmpty) {
    const std::wstring& chosen = binEmpty ? settings.emptyPicture : settings.fullPicture;
    if (chosen == path) return false;
    path = chosen;
    return true;
}

void CShownPicture::Measure() {
    if (std::optional<PictureBounds> measured = MeasurePictureFile(path)) bounds = *measured;
}

void CShownPicture::Draw(HWND window, int pixels, BYTE opacity) const {
    const SIZE before = ExtentOf(window);
    UpdateCanWindow(window, cache, path, bounds, pixels, opacity);
    const SIZE after = ExtentOf(window);
    // Whether the can can still be reached is asked once this drawing is over. Wine reports no
    // new size of a layered window by a message.
    const bool resized = after.cx != before.cx || after.cy != before.cy;
    if (resized && !PostMessageW(window, WM_KEEPREACHABLE, 0, 0)) TraceFailure("PostMessageW");
}
