// The body window's picture: which one shows, its measured bounds, and drawing it.
#include "BodyDlg.h"

#include "render/CanPicture.h"
#include "render/CanWindow.h"

void CBodyDlg::ChoosePicture() { currentPicture = IsRecycleBinEmpty() ? emptyPicture : fullPicture; }

void CBodyDlg::MeasurePicture() {
    // A picture that cannot be read keeps the bounds measured before.
    if (std::optional<PictureBounds> bounds = MeasurePictureFile(currentPicture)) pictureBounds = *bounds;
}

void CBodyDlg::ApplySize(int pixels) {
    size = pixels;
    ChoosePicture();
}

void CBodyDlg::DrawCan(HWND window, const std::wstring& picture, int pixels, BYTE opacity) const {
    UpdateCanWindow(window, canPicture, picture, pictureBounds, pixels, opacity);
}
