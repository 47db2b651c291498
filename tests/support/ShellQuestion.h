// What the tests of emptying watch: the shell's question before it empties, and the can's height.
#pragma once
#include <windows.h>

// The shell's question: a visible dialog of the process that is not titled as the can; null
// when none shows.
HWND FindShellQuestion(DWORD processId);
// The same, waited for up to ten seconds; null when none came.
HWND WaitForShellQuestion(DWORD processId);
// The window's height: the tests' full picture is twice as wide as high, so it tells which shows.
int WindowHeight(HWND window);
