// Conversions between 8-bit text and UTF-16, and the cutting of UTF-16 text.
#include "Text.h"

#include <windows.h>

#include <cstring>

// Converts in two calls: the first, without a buffer, returns the length, and the second fills a
// string of that size. Empty text returns early, since the platform rejects a zero length.
std::wstring Widen(const std::string& text) {
    if (text.empty()) return std::wstring();
    int length = MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(size_t(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), wide.data(), length);
    return wide;
}

std::string Narrow(const std::wstring& text) {
    if (text.empty()) return std::string();
    int length = WideCharToMultiByte(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(size_t(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), int(text.size()), narrow.data(), length, nullptr, nullptr);
    return narrow;
}

// Widens char by char without a code page, so only 7-bit text comes out right.
std::wstring FromAscii(const char* text) { return std::wstring(text, text + std::strlen(text)); }

std::wstring CutWhole(std::wstring text, size_t length) {
    if (text.size() <= length) return text;
    const bool splitsPair = length > 0 && IS_HIGH_SURROGATE(text[length - 1]);
    text.resize(splitsPair ? length - 1 : length);
    return text;
}
