// Conversions between the ANSI code page's 8-bit text and UTF-16.
#pragma once
#include <string>

// The ANSI code page's text as UTF-16, as GDI+ and the wide platform calls take paths and text.
std::wstring Widen(const std::string& text);
// UTF-16 text in the ANSI code page; characters it lacks become "?".
std::string Narrow(const std::wstring& text);
