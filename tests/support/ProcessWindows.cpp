// Finding the top-level windows of a process, as a user sees them come and go.
#include "ProcessWindows.h"

#include "Wait.h"

namespace {

// Walks the process's top-level windows in z-order while `visit` returns true.
void VisitProcessWindows(DWORD processId, const std::function<bool(HWND)>& visit) {
    struct Walk {
        DWORD processId;
        const std::function<bool(HWND)>& visit;
    } walk{processId, visit};
    // EnumWindows takes a plain function pointer, so the lambda captures nothing and gets its
    // state through the LPARAM. The walk can live on the stack because the enumeration finishes
    // before this function returns.
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* w = reinterpret_cast<Walk*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            // TRUE continues the enumeration: windows of other processes are passed over without
            // asking the visitor.
            return owner != w->processId || w->visit(window);
        },
        reinterpret_cast<LPARAM>(&walk));
}

}  // namespace

HWND FindProcessWindow(DWORD processId, const std::function<bool(HWND)>& accept) {
    HWND found = nullptr;
    VisitProcessWindows(processId, [&](HWND window) {
        if (accept(window)) found = window;
        return !found;
    });
    return found;
}

int CountProcessWindows(DWORD processId, const std::function<bool(HWND)>& accept) {
    int count = 0;
    VisitProcessWindows(processId, [&](HWND window) {
        if (accept(window)) ++count;
        return true;
    });
    return count;
}

HWND WaitForProcessWindow(DWORD processId, const std::function<bool(HWND)>& accept, DWORD milliseconds) {
    HWND found = nullptr;
    // The assignment keeps the handle from the successful try; after a timeout the last try has
    // left null in it.
    WaitUntil([&] { return (found = FindProcessWindow(processId, accept)) != nullptr; }, milliseconds);
    return found;
}

std::string WindowTitle(HWND window) {
    // Titles beyond 255 bytes are cut, and a failed call leaves the zeroed buffer, which gives an
    // empty string.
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
