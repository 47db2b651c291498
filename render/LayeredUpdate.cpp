// One update of a layered window's whole content from a 32-bit bitmap.
#include "LayeredUpdate.h"

#include "framework/Handles.h"
#include "framework/Trace.h"

bool UpdateLayeredBitmap(HWND window, HDC dc, HBITMAP bitmap, SIZE extent, const POINT* destination, COLORREF key,
                         const BLENDFUNCTION& blend, DWORD flags) {
    MemoryDC memory(CreateCompatibleDC(dc));
    SelectGuard select(memory.get(), bitmap);
    // The platform's record pointers are not const: it gets copies.
    POINT at = destination ? *destination : POINT{};
    POINT source{0, 0};
    BLENDFUNCTION blending = blend;
    if (UpdateLayeredWindow(window, dc, destination ? &at : nullptr, &extent, memory.get(), &source, key, &blending, flags))
        return true;
    TraceFailure("UpdateLayeredWindow");
    return false;
}
