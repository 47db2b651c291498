// A shell drop made in this process, as the shell hands one to WM_DROPFILES.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

// The files as one wide drop; the window that receives it releases it with DragFinish.
HDROP MakeDrop(const std::vector<std::wstring>& files);
// The same with 8-bit names in the ANSI code page, as older programs drop them.
HDROP MakeAnsiDrop(const std::vector<std::string>& files);
