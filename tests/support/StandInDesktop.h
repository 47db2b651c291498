// Test windows: plain ones of a named class, and the desktop chain the shell has and Wine lacks.
#pragma once
#include <windows.h>

// A window of its own class (registered on first use) at (100, 100), 300 x 200.
HWND CreateTestWindow(const char* className, const char* title, DWORD style, HWND parent,
                      WNDPROC procedure = DefWindowProcA);

// "Progman" / "SHELLDLL_DefView" / "SysListView32", hidden, as the can's desktop watch looks for them.
class StandInDesktop {
public:
    StandInDesktop();
    ~StandInDesktop();
    StandInDesktop(const StandInDesktop&) = delete;
    StandInDesktop& operator=(const StandInDesktop&) = delete;

    void AttachView();
    void DetachView();
    // The refreshes that reached the list view so far, once the posted ones have been delivered.
    LONG_PTR Refreshes() const;

private:
    HWND progman, view = nullptr, listView = nullptr;
};
