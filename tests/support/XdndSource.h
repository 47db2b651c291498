// A real drop from outside the program: an X drag source lets go of a file over a window's own X
// window, and Wine hands it to that window as WM_DROPFILES.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

// Starts the drag source (tests/xdnd_drop of the build) aimed at the window at the screen point,
// with the files of one drop; false when a file has no Linux path or the source could not start.
// Wine gives no exit status for a Linux program, so what the drop did is read from the files.
bool StartXdndDrop(HWND target, POINT at, const std::vector<std::wstring>& files);
