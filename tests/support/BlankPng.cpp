// PNG files of any size made without a picture in memory.
#include "BlankPng.h"

#include <cstdint>

namespace {

uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += char((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, uint32_t(data.size()));
    const std::string typed = type + data;
    out += typed;
    PutBigEndian(out, Crc32(typed));
}

// Deflate's bit stream: fields fill each byte from its lowest bit; Huffman codes go highest bit first.
class BitWriter {
public:
    void Bits(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) Bit((value >> i) & 1u);
    }
    void Code(uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1u);
    }
    std::string Finish() {
        if (used) bytes += char(pending);
        return bytes;
    }

private:
    void Bit(uint32_t bit) {
        pending |= uint8_t(bit << used);
        if (++used == 8) {
            bytes += char(pending);
            pending = 0;
            used = 0;
        }
    }
    std::string bytes;
    uint8_t pending = 0;
    int used = 0;
};

// A zlib stream of `count` zero bytes: one literal zero, then copies of 258 bytes at distance 1,
// all in one block with the fixed codes.
std::string ZlibOfZeros(uint64_t count) {
    BitWriter bits;
    bits.Bits(1, 1);  // last block
    bits.Bits(1, 2);  // fixed Huffman codes
    constexpr uint32_t kLiteralZero = 0x30, kLength258 = 0xC5, kEndOfBlock = 0;
    uint64_t left = count;
    if (left) {
        bits.Code(kLiteralZero, 8);
        --left;
    }
    for (; left >= 258; left -= 258) {
        bits.Code(kLength258, 8);
        bits.Code(0, 5);  // distance 1
    }
    for (; left; --left) bits.Code(kLiteralZero, 8);
    bits.Code(kEndOfBlock, 7);
    std::string stream = "\x78\x01" + bits.Finish();
    // Adler-32 of zeros: the first sum stays 1, the second counts the bytes.
    PutBigEndian(stream, uint32_t((count % 65521u) << 16) | 1u);
    return stream;
}

}  // namespace

std::string BlankPng(unsigned width, unsigned height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header += std::string("\x01\x00\x00\x00\x00", 5);  // 1 bit, greyscale, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);
    // Each row: the filter byte (none) and one bit a pixel.
    PutChunk(png, "IDAT", ZlibOfZeros(uint64_t(height) * (1 + (uint64_t(width) + 7) / 8)));
    PutChunk(png, "IEND", "");
    return png;
}
