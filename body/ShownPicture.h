// The picture the can shows: the empty or the full one as the bin is, its measured bounds, and
// its drawing, rendered once.
#pragma once
#include "dialogs/DialogSettings.h"
#include "render/CanPictureCache.h"
#include "render/PictureBounds.h"

#include <windows.h>

#include <string>

class CShownPicture {
public:
    // True when the picture chosen is another than before; its bounds are then still to measure.
    bool Choose(const DialogSettings& settings, bool binEmpty);
    // A picture that cannot be read keeps the bounds measured before.
    void Measure();
    // A drawing that changes the window's extent is followed by WM_KEEPREACHABLE: the larger can
    // may reach off the screen.
    void Draw(HWND window, int pixels, BYTE opacity) const;
    const std::wstring& Path() const { return path; }

private:
    std::wstring path;
    PictureBounds bounds;
    mutable CCanPictureCache cache;
};
