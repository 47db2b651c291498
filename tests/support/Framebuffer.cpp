// The X server's own framebuffer, an X window dump that the server keeps current.
#include "Framebuffer.h"
#include "Wait.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The header stores its numbers most significant byte first, so the bytes 00 00 04 00 read as
// 1024. Each byte is widened to DWORD before the shift, which keeps a high top byte out of a sign
// bit.
DWORD BigEndian(const BYTE* p) { return DWORD(p[0]) << 24 | DWORD(p[1]) << 16 | DWORD(p[2]) << 8 | DWORD(p[3]); }

// The offset travels in the OVERLAPPED, so reads do not depend on where an earlier one left the
// file pointer. A short read counts as a failure.
bool ReadAt(HANDLE file, DWORD offset, void* buffer, DWORD bytes) {
    OVERLAPPED at{};
    at.Offset = offset;
    DWORD read = 0;
    return ReadFile(file, buffer, bytes, &read, &at) && read == bytes;
}

}  // namespace

bool Framebuffer::Open() {
    const char* unixPath = std::getenv("PAILWICK_FRAMEBUFFER");
    if (!unixPath) return false;
    std::string path = std::string("Z:") + unixPath;
    for (char& c : path) if (c == '/') c = '\\';
    file.reset(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    // CreateFileA reports failure with INVALID_HANDLE_VALUE, which is not null; letting go of it
    // makes the next check catch it.
    if (file.get() == INVALID_HANDLE_VALUE) file.release();
    if (!file) return false;
    BYTE header[100];
    if (!ReadAt(file.get(), 0, header, sizeof header)) return false;
    auto field = [&](int index) { return BigEndian(header + 4 * index); };
    // Fields: 0 header size, 4 width, 5 height, 11 bits per pixel, 12 bytes per line, 19 colour count.
    if (field(11) != 32) return false;
    width = int(field(4));
    height = int(field(5));
    bytesPerLine = int(field(12));
    // The pixels follow the header and a colour table of 12 bytes per entry: a 160-byte header
    // with 256 colours puts them at 160 + 3072 = 3232.
    imageOffset = field(0) + field(19) * 12;
    return true;
}

Rgb Framebuffer::Pixel(int x, int y) const {
    BYTE p[4] = {};
    // When the read fails outright, the zeroes stay and the pixel comes back black.
    ReadAt(file.get(), imageOffset + DWORD(y * bytesPerLine + x * 4), p, sizeof p);
    return Rgb{p[2], p[1], p[0]};
}

std::vector<Rgb> Framebuffer::Row(int y, int left, int right) const {
    // A right edge at or before the left one gives an empty row without a read.
    std::vector<BYTE> bytes(size_t(std::max(right - left, 0)) * 4);
    std::vector<Rgb> row;
    if (bytes.empty() || !ReadAt(file.get(), imageOffset + DWORD(y * bytesPerLine + left * 4), bytes.data(), DWORD(bytes.size())))
        return row;
    for (size_t i = 0; i < bytes.size(); i += 4) row.push_back(Rgb{bytes[i + 2], bytes[i + 1], bytes[i]});
    return row;
}

bool ShowsWithin(const Framebuffer& screen, POINT p, const Rgb& expected, DWORD milliseconds) {
    return WaitUntil([&] { return Near(screen.Pixel(p.x, p.y), expected); }, milliseconds);
}
