// Conversions between 8-bit text and UTF-16, and the cutting of UTF-16 text.
#pragma once
#include <string>

// The ANSI code page's text as UTF-16, as GDI+ and the wide platform calls take paths and text.
std::wstring Widen(const std::string& text);
// UTF-16 text in the ANSI code page; characters it lacks become "?".
std::string Narrow(const std::wstring& text);
// ASCII text written in the program's own code (names of classes, keys, sections) as UTF-16.
std::wstring FromAscii(const char* text);
// The text cut to at most `length` characters, never between the halves of a surrogate pair:
// half a pair would show as a box of its own.
std::wstring CutWhole(std::wstring text, size_t length);
