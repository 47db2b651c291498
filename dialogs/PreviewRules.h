// The picture preview's plain rules: where the picture is drawn and which dropped file it takes.
#pragma once
#include "render/PictureBounds.h"

#include <windows.h>

#include <string>

// The picture fitted into a square of edge `size`, or of the client area's shorter side where
// that is smaller, and centred in the area: the preview always shows the whole picture.
RECT PreviewDestination(const PictureBounds& bounds, int size, int clientWidth, int clientHeight);

// Whether a dropped file is taken as a PNG picture: the first ".PNG" of the upper-cased path,
// trimmed of white space at both ends, must be where the path ends.
bool IsPngDrop(const std::wstring& path);
