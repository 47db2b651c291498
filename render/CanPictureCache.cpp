// The can's picture, rendered once and kept while it shows, so a fade step costs one update.
#include "CanPictureCache.h"

CCanPictureCache::CCanPictureCache(Renderer renderer, Clock ticks) : render(std::move(renderer)), clock(std::move(ticks)) {}

bool CCanPictureCache::Key::operator==(const Key& other) const {
    return picture == other.picture && width == other.width && height == other.height && exists == other.exists &&
           lastWrite == other.lastWrite && length == other.length;
}

CCanPictureCache::Key CCanPictureCache::KeyOf(const std::wstring& picture, FittedSize fitted) {
    Key key;
    key.picture = picture;
    key.width = fitted.width;
    key.height = fitted.height;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // A file that cannot be read now keys as missing: its placeholder is kept until it is back.
    key.exists = GetFileAttributesExW(picture.c_str(), GetFileExInfoStandard, &data) != 0;
    if (key.exists) {
        key.lastWrite = (ULONGLONG(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
        key.length = (ULONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }
    return key;
}

bool CCanPictureCache::IsFurtherStep(const std::wstring& picture, FittedSize fitted, DWORD now) const {
    return kept && now - lastDrawn < kFadeGapMilliseconds && picture == key.picture && fitted.width == key.width &&
           fitted.height == key.height;
}

void CCanPictureCache::Use(const std::wstring& picture, FittedSize fitted, const std::function<void(const CanFrame&)>& use) {
    const DWORD now = clock();
    if (!IsFurtherStep(picture, fitted, now)) {
        Key wanted = KeyOf(picture, fitted);
        if (!kept || !(wanted == key)) {
            // The old frame goes first, so no more than one is ever held.
            frame = CanFrame();
            frame = render(picture, fitted);
            key = std::move(wanted);
            kept = frame.bitmap.get() != nullptr;
        }
    }
    lastDrawn = now;
    use(frame);
}
