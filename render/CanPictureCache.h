// The can's picture, rendered once and kept while it shows, so a fade step costs one update.
#pragma once
#include "CanPicture.h"

#include <functional>
#include <string>

class CCanPictureCache {
public:
    // Decodes, fits and premultiplies; RenderCan unless a test counts the decodings.
    using Renderer = std::function<CanFrame(const std::wstring& picture, FittedSize fitted)>;

    explicit CCanPictureCache(Renderer renderer = RenderCan);
    CCanPictureCache(const CCanPictureCache&) = delete;
    CCanPictureCache& operator=(const CCanPictureCache&) = delete;

    // Hands `use` the frame of the picture at this size, rendered again only when the file, the
    // size, or the file's last-write time or length differ from the frame kept: a file replaced
    // on disk shows at the next drawing. Only the newest frame is kept. The window that shows the
    // picture is its only caller.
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

    Renderer render;
    bool kept = false;
    Key key;
    CanFrame frame;
};
