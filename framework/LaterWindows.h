// Messages and values of later Windows versions than the oldest the program runs on, whose
// headers therefore leave them out. Older systems never send them, nor know the values.
#pragma once
#include <windows.h>

// Windows 8.1: the window now stands on a monitor of another DPI; wParam the new DPI, lParam the
// rectangle the system suggests for it.
constexpr UINT kDpiChangedMessage = 0x02E0;  // WM_DPICHANGED
// Vista: "Show animations in Windows".
constexpr UINT kGetClientAreaAnimation = 0x1042;  // SPI_GETCLIENTAREAANIMATION
