// A window's client object as accessibility tools read it from another process, through oleacc.
#pragma once
#include <windows.h>

#include <string>

struct AccessibleReading {
    // Whether AccessibleObjectFromWindow gave an object at all.
    bool found = false;
    std::wstring name, value, description, defaultAction;
    long role = -1;
    long state = -1;
};

// COM must be running on the calling thread.
AccessibleReading ReadAccessible(HWND window);
// Asks the window's client object for its default action; its result.
HRESULT DoDefaultAccessibleAction(HWND window);
