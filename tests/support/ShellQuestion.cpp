// What the tests of emptying watch: the shell's question before it empties, and the can's height.
#include "ShellQuestion.h"

#include "body/BodyTitle.h"

#include <cstring>

HWND WaitForShellQuestion(DWORD processId) {
    const DWORD start = GetTickCount();
    do {
        HWND dialog = nullptr;
        while ((dialog = FindWindowExA(nullptr, dialog, "#32770", nullptr))) {
            DWORD owner = 0;
            GetWindowThreadProcessId(dialog, &owner);
            char title[64] = {};
            GetWindowTextA(dialog, title, sizeof title);
            if (owner == processId && IsWindowVisible(dialog) && strcmp(title, kBodyTitle) != 0)
                return dialog;
        }
        Sleep(10);
    } while (GetTickCount() - start < 10000);
    return nullptr;
}

int WindowHeight(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect.bottom - rect.top;
}
