// Shows the can's picture as a layered window's whole content.
#include "CanWindow.h"

void UpdateCanWindow(HWND window, CCanPictureCache& pictures, const std::wstring& picture,
                     const PictureBounds& bounds, int size, BYTE opacity) {
    pictures.Use(picture, FitPicture(bounds, size), [&](const CanFrame& frame) {
        if (!frame.bitmap) return;
        WindowDC screen(nullptr);
        MemoryDC memory(CreateCompatibleDC(screen.get()));
        SelectGuard select(memory.get(), frame.bitmap.get());
        RECT rect{};
        GetWindowRect(window, &rect);
        POINT destination{rect.left, rect.top};
        SIZE extent{frame.width, frame.height};
        POINT source{0, 0};
        BLENDFUNCTION blend{AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA};
        UpdateLayeredWindow(window, screen.get(), &destination, &extent, memory.get(), &source, RGB(0, 0, 0), &blend,
                            frame.colorKey ? ULW_COLORKEY : ULW_ALPHA);
    });
}
