// The label as it shows, rendered once per text, font, colours and size, so a fade step only changes the opacity.
#pragma once
#include "LabelDrawing.h"

#include <functional>
#include <string>

class CLabelFrameCache {
public:
    // RenderLabel unless a test counts the renderings.
    using Renderer = std::function<LabelFrame(const std::wstring& text, const LabelFont& font, int width, int height)>;

    explicit CLabelFrameCache(Renderer renderer = RenderLabel);
    CLabelFrameCache(const CLabelFrameCache&) = delete;
    CLabelFrameCache& operator=(const CLabelFrameCache&) = delete;

    // Hands `use` the frame, rendered again only when the text, the font, its colours or the size differ from
    // the frame kept. Only the newest frame is kept.
    void Use(const std::wstring& text, const LabelFont& font, int width, int height,
             const std::function<void(const LabelFrame&)>& use);

private:
    Renderer render;
    bool kept = false;
    std::wstring keptText;
    LabelFont keptFont;
    int keptWidth = 0;
    int keptHeight = 0;
    LabelFrame frame;
};
