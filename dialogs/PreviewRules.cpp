// The picture preview's plain rules: where the picture is drawn and which dropped file it takes.
#include "PreviewRules.h"

#include "render/CanPicture.h"

#include <algorithm>

RECT PreviewDestination(const PictureBounds& bounds, int size, int clientWidth, int clientHeight) {
    // The can and the preview fit the same way: a square picture fills the square.
    const FittedSize fitted = FitPicture(bounds, std::max(std::min({size, clientWidth, clientHeight}), 1));
    // Integer division truncates toward zero, also for a picture wider than the window.
    const int left = (clientWidth - fitted.width) / 2, top = (clientHeight - fitted.height) / 2;
    return RECT{left, top, left + fitted.width, top + fitted.height};
}

bool IsPngDrop(const std::wstring& path) {
    const std::wstring::size_type first = path.find_first_not_of(L" \t\r\n\v\f");
    if (first == std::wstring::npos) return false;
    std::wstring trimmed = path.substr(first, path.find_last_not_of(L" \t\r\n\v\f") - first + 1);
    CharUpperBuffW(trimmed.data(), DWORD(trimmed.size()));
    // Only the first occurrence counts: a PNG inside a folder whose name holds ".png" is refused.
    const std::wstring::size_type png = trimmed.find(L".PNG");
    return png != std::wstring::npos && png + 4 == trimmed.size();
}
