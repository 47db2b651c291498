// Finding the top-level windows of a process, as a user sees them come and go.
#include "ProcessWindows.h"

#include "Wait.h"

HWND FindProcessWindow(DWORD processId, const std::function<bool(HWND)>& accept) {
    struct Search {
        DWORD processId;
        const std::function<bool(HWND)>& accept;
        HWND found;
    } search{processId, accept, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* s = reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != s->processId || !s->accept(window)) return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForProcessWindow(DWORD processId, const std::function<bool(HWND)>& accept, DWORD milliseconds) {
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindProcessWindow(processId, accept)) != nullptr; }, milliseconds);
    return found;
}

std::string WindowTitle(HWND window) {
    char title[256] = {};
    GetWindowTextA(window, title, sizeof title);
    return title;
}

std::string WindowClass(HWND window) {
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

bool IsDialog(HWND window) { return WindowClass(window) == "#32770"; }
