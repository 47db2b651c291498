// What the settings say about the label: its template, its lettering, its hover delay and fade.
#pragma once
#include "LabelText.h"

#include <string>

struct LabelStyle {
    // "%F" the count, "%S" the size.
    LabelFormats formats;
    std::wstring fontName = L"Tahoma";
    // At 96 DPI; larger monitors scale it.
    int fontSize = 18;
    int fontStyle = 1;  // 1 bold, 2 italic, 4 underline, 8 strikeout
    // Milliseconds the pointer rests on the can before the label fades in.
    int wait = 500;
    bool fades = true;  // false: the label shows and goes at once
};
