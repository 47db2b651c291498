// A picture file's size in pixels as its header states it, read before anything is decoded.
#include "PictureHeader.h"

#include "framework/Handles.h"
#include "framework/ProgramPath.h"

#include <windows.h>

#include <cstring>

namespace {

class HeaderReader {
public:
    explicit HeaderReader(const std::wstring& path)
        : file(CreateFileW(InProgramFolder(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr)) {}

    bool IsOpen() const { return static_cast<bool>(file); }
    // The number of bytes read, fewer at the end of the file.
    DWORD ReadUpTo(void* buffer, DWORD bytes) {
        DWORD read = 0;
        return ReadFile(file.get(), buffer, bytes, &read, nullptr) ? read : 0;
    }
    bool Read(void* buffer, DWORD bytes) { return ReadUpTo(buffer, bytes) == bytes; }
    bool Skip(LONG bytes) {
        LARGE_INTEGER distance{};
        distance.QuadPart = bytes;
        return SetFilePointerEx(file.get(), distance, nullptr, FILE_CURRENT);
    }
    std::optional<uint32_t> BigEndian(int bytes) {
        unsigned char b[4] = {};
        if (!Read(b, DWORD(bytes))) return std::nullopt;
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | b[i];
        return value;
    }

private:
    FileHandle file;
};

uint32_t LittleEndian(const unsigned char* b, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | b[i];
    return value;
}

// The signature, the IHDR chunk's length and type, then width and height.
std::optional<PictureSize> PngSize(const unsigned char* head) {
    if (std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
    auto big = [&](int at) { return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 | head[at + 3]; };
    return PictureSize{big(16), big(20)};
}

// Marker segments up to the first start-of-frame, which holds height and width.
std::optional<PictureSize> JpegSize(HeaderReader& reader) {
    for (;;) {
        unsigned char marker[2];
        if (!reader.Read(marker, 2) || marker[0] != 0xFF) return std::nullopt;
        // Fill bytes may pad a marker.
        while (marker[1] == 0xFF)
            if (!reader.Read(marker + 1, 1)) return std::nullopt;
        const unsigned char type = marker[1];
        if (type == 0x01 || (type >= 0xD0 && type <= 0xD7)) continue;  // no segment follows
        if (type == 0xD9 || type == 0xDA) return std::nullopt;          // end of image, or scan data before any frame
        const std::optional<uint32_t> length = reader.BigEndian(2);
        if (!length || *length < 2) return std::nullopt;
        const bool startOfFrame = type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC;
        if (!startOfFrame) {
            if (!reader.Skip(LONG(*length) - 2)) return std::nullopt;
            continue;
        }
        unsigned char frame[5];
        if (!reader.Read(frame, 5)) return std::nullopt;  // precision, height, width
        return PictureSize{uint32_t(frame[3]) << 8 | frame[4], uint32_t(frame[1]) << 8 | frame[2]};
    }
}

// The header's size field: 12 for the old core header with 16-bit sides, else 32-bit signed sides
// (a negative height means rows stored top-down).
std::optional<PictureSize> BmpSize(const unsigned char* head) {
    if (LittleEndian(head + 14, 4) == 12) return PictureSize{LittleEndian(head + 18, 2), LittleEndian(head + 20, 2)};
    const auto width = int32_t(LittleEndian(head + 18, 4)), height = int32_t(LittleEndian(head + 22, 4));
    auto magnitude = [](int32_t v) { return v < 0 ? 0u - uint32_t(v) : uint32_t(v); };
    return PictureSize{magnitude(width), magnitude(height)};
}

}  // namespace

std::optional<PictureSize> ReadPictureSize(const std::wstring& path) {
    HeaderReader reader(path);
    if (!reader.IsOpen()) return std::nullopt;
    unsigned char head[26] = {};
    if (!reader.Read(head, 2)) return std::nullopt;
    if (head[0] == 0xFF && head[1] == 0xD8) return JpegSize(reader);
    const DWORD length = 2 + reader.ReadUpTo(head + 2, sizeof head - 2);
    if (length >= 24 && std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) == 0) return PngSize(head);
    if (length >= 10 && (std::memcmp(head, "GIF87a", 6) == 0 || std::memcmp(head, "GIF89a", 6) == 0))
        return PictureSize{LittleEndian(head + 6, 2), LittleEndian(head + 8, 2)};
    if (length >= 26 && head[0] == 'B' && head[1] == 'M') return BmpSize(head);
    return std::nullopt;
}

bool IsDrawableSize(const PictureSize& size) { return uint64_t(size.width) * size.height <= kMaxPicturePixels; }

bool IsDrawablePicture(const std::wstring& path) {
    const std::optional<PictureSize> size = ReadPictureSize(path);
    return size && IsDrawableSize(*size);
}
