// The can's picture, rendered once and kept while it shows, so a fade step costs one update.
#pragma once
#include "CanPicture.h"

#include <functional>
#include <string>

class CCanPictureCache {
public:
    // Decodes, fits and premultiplies; RenderCan unless a test counts the decodings.
    using Renderer = std::function<CanFrame(const std::wstring& picture, FittedSize fitted)>;
    // Milliseconds since some start; GetTickCount unless a test moves time on by itself.
    using Clock = std::function<DWORD()>;

    // A fade draws a step every 10 to 20 ms. A drawing of the kept picture at the kept size this
    // soon after the drawing before it is a further step of the same fade: it trusts the look at
    // the file that the fade's first step took. At 48 pixels that look is a visible part of a
    // frame, and a picture replaced during a fade then shows from the next fade on.
    static constexpr DWORD kFadeGapMilliseconds = 250;

    explicit CCanPictureCache(Renderer renderer = RenderCan, Clock clock = GetTickCount);
    CCanPictureCache(const CCanPictureCache&) = delete;
    CCanPictureCache& operator=(const CCanPictureCache&) = delete;

    // Hands `use` the frame of the picture at this size, rendered again only when the file, the
    // size, or the file's last-write time or length differ from the frame kept: a file replaced
    // on disk shows at the next drawing that begins a fade or stands alone. Only the newest frame
    // is kept. The window that shows the picture is its only caller.
    void Use(const std::wstring& picture, FittedSize fitted, const std::function<void(const CanFrame&)>& use);

private:
    struct Key {
        std::wstring picture;
        int width = 0;
        int height = 0;
        bool exists = false;
        ULONGLONG lastWrite = 0;
        ULONGLONG length = 0;
        bool operator==(const Key& other) const;
    };
    static Key KeyOf(const std::wstring& picture, FittedSize fitted);
    bool IsFurtherStep(const std::wstring& picture, FittedSize fitted, DWORD now) const;

    Renderer render;
    Clock clock;
    bool kept = false;
    Key key;
    CanFrame frame;
    DWORD lastDrawn = 0;
};
