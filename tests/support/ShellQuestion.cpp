// What the tests of emptying watch: the shell's question before it empties, and the can's height.
#include "ShellQuestion.h"

#include "ProcessWindows.h"
#include "body/BodyTitle.h"

namespace {

bool IsShellQuestion(HWND window) { return IsDialog(window) && IsWindowVisible(window) && WindowTitle(window) != kBodyTitle; }

}  // namespace

HWND FindShellQuestion(DWORD processId) { return FindProcessWindow(processId, IsShellQuestion); }

HWND WaitForShellQuestion(DWORD processId) { return WaitForProcessWindow(processId, IsShellQuestion); }

int WindowHeight(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect.bottom - rect.top;
}
