// A popup menu written out as text, so a test can compare what a menu holds in one string.
#pragma once
#include <windows.h>

#include <string>

// One line per item: its text, its command (none for a submenu), " default" (shown bold),
// " checked", " grayed"; a separator is "-"; the items of a submenu follow it, indented by two
// blanks. Read through the W functions, so the texts are what the menu shows whatever the ANSI code page.
std::wstring MenuOutline(HMENU menu);
