// A window of the test's own in one colour wherever nothing paints over it, so that what shows
// through or around the window under test is known.
#pragma once
#include "framework/Handles.h"

class SolidWindow {
public:
    // A child of `parent`, or top-level without one.
    SolidWindow(COLORREF colour, RECT area, DWORD exStyle, DWORD style, HWND parent = nullptr);
    ~SolidWindow();
    SolidWindow(const SolidWindow&) = delete;
    SolidWindow& operator=(const SolidWindow&) = delete;

    HWND get() const { return window; }

private:
    BrushHandle brush;
    HWND window = nullptr;
};
