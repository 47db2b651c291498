// The label as it shows, rendered once per text, font and size, so a fade step only changes the opacity.
#include "LabelFrameCache.h"

CLabelFrameCache::CLabelFrameCache(Renderer renderer) : render(std::move(renderer)) {}

void CLabelFrameCache::Use(const std::wstring& text, const LabelFont& font, int width, int height,
                           const std::function<void(const LabelFrame&)>& use) {
    const bool same = kept && text == keptText && font.name == keptFont.name && font.size == keptFont.size &&
                      font.style == keptFont.style && font.ink == keptFont.ink && width == keptWidth && height == keptHeight;
    if (!same) {
        // The old frame goes first, so no more than one is ever held.
        frame = LabelFrame();
        frame = render(text, font, width, height);
        kept = frame.bitmap.get() != nullptr;
        keptText = text;
        keptFont = font;
        keptWidth = width;
        keptHeight = height;
    }
    use(frame);
}
