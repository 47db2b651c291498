// Shows the can's picture as a layered window's whole content.
#include "CanWindow.h"

#include "LayeredUpdate.h"
#include "framework/Handles.h"

void UpdateCanWindow(HWND window, CCanPictureCache& pictures, const std::wstring& picture,
                     const PictureBounds& bounds, int size, BYTE opacity) {
    pictures.Use(picture, FitPicture(bounds, size), [&](const CanFrame& frame) {
        if (!frame.bitmap) return;
        WindowDC screen(nullptr);
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA};
        // No destination: the window stays where it stands. A position read first and handed
        // back here could undo a drag made in between; and under Wine a frame from another
        // thread that carries a position fails while the window's own thread is busy.
        UpdateLayeredBitmap(window, screen.get(), frame.bitmap.get(), SIZE{frame.width, frame.height}, nullptr,
                            RGB(0, 0, 0), blend, frame.colorKey ? ULW_COLORKEY : ULW_ALPHA);
    });
}
