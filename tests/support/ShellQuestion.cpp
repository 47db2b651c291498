// What the tests of emptying watch: the shell's question before it empties, and the can's height.
#include "ShellQuestion.h"

#include "ProcessWindows.h"
#include "body/BodyTitle.h"

HWND WaitForShellQuestion(DWORD processId) {
    return WaitForProcessWindow(processId, [](HWND window) {
        return IsDialog(window) && IsWindowVisible(window) && WindowTitle(window) != kBodyTitle;
    });
}

int WindowHeight(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect.bottom - rect.top;
}
