// The calls that draw menus and title bars dark, recorded instead of made: Wine has none of them.
#pragma once
#include "framework/DarkMode.h"

#include <string>
#include <vector>

class RecordedDarkMode : public DarkModeCalls {
public:
    void SetMenusDark(bool dark) const override { calls.push_back(dark ? "menus dark" : "menus light"); }
    void SetTitleBarDark(HWND window, bool dark) const override {
        calls.push_back(std::string(dark ? "title bar dark" : "title bar light") + (window ? "" : " of no window"));
    }
    mutable std::vector<std::string> calls;
};
