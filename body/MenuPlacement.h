// Where the can's context menu opens.
#pragma once
#include <windows.h>

// A WM_CONTEXTMENU from the keyboard (Shift+F10, the menu key) carries (-1, -1): the menu then
// opens on the can, at its centre, or at its top-left corner when the whole menu fits on the can.
// Any other point is where the pointer was, and the menu opens there.
POINT MenuPoint(POINT requested, const RECT& can, SIZE menu);

// The size the top level of a popup menu takes on screen, near enough to tell whether it fits
// on the can (the system measures a menu only once it shows): its widest text in the menu font
// with the columns beside it, one menu row an item and half one a separator. The system draws the
// menu at the DPI of the monitor it opens on, while its metrics answer at the system's own DPI,
// so the measures are scaled from the one to the other.
SIZE PopupMenuSize(HMENU menu, UINT dpi);
