// Text in the ANSI code page as the wide calls take it.
#pragma once
#include <string>

// The ANSI code page's text as UTF-16, as GDI+ and the wide platform calls take paths and text.
std::wstring Widen(const std::string& text);
