// The settings dialog's live preview of one can picture, at the chosen size and opacity.
#include "ImageWnd.h"

#include "PreviewRules.h"
#include "framework/Handles.h"
#include "framework/Trace.h"
#include "render/CanPicture.h"
#include "render/Gdiplus.h"
#include "res/resource.h"
#include "shell/DropFiles.h"

namespace {
constexpr wchar_t kClassName[] = L"PailwickImageWnd";
}

bool CImageWnd::Create(HWND frame, const wchar_t* windowName, UINT id) {
    // The frame's whole window rectangle in its own client coordinates: the preview covers the
    // frame's border too, and the frame clips it.
    RECT rect = WindowRectOf(frame);
    MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&rect), 2);
    if (!RegisterWindowClass(kClassName, 0) || !CreateEx(0, kClassName, windowName, WS_CHILD | WS_VISIBLE, rect, frame, id)) {
        // The dialog still works without its preview.
        TraceFailure("CreateWindowExW");
        return false;
    }
    DragAcceptFiles(hwnd, TRUE);
    return true;
}

LRESULT CImageWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CImageWnd::OnPaint() {
    RECT client{};
    GetClientRect(hwnd, &client);
    // The picture is read afresh at every paint, so a file changed on disk shows at once.
    const auto bounds = MeasurePictureFile(picture);
    PaintDC paint(hwnd);
    if (!bounds) return;  // nothing to show: the window is left as it is
    pictureBounds = *bounds;
    const RECT destination = PreviewDestination(pictureBounds, size, client.right, client.bottom);

    MemoryDC memory(CreateCompatibleDC(paint.get()));
    BitmapHandle bitmap(CreateCompatibleBitmap(paint.get(), client.right, client.bottom));
    SelectGuard select(memory.get(), bitmap.get());
    FillRect(memory.get(), &client, GetSysColorBrush(COLOR_BTNFACE));
    bool drawn = false;
    {
        GdipImage image(picture);
        GdipGraphics graphics;
        GdipImageAttributes attributes;
        drawn = image.get() && gdip::GdipCreateFromHDC(memory.get(), graphics.receive()) == Gdiplus::Ok &&
                MakeOpacityAttributes(attributes, opacity) &&
                gdip::GdipDrawImageRectRectI(graphics.get(), image.get(), destination.left, destination.top,
                                             destination.right - destination.left, destination.bottom - destination.top,
                                             0, 0, int(pictureBounds.width), int(pictureBounds.height), Gdiplus::UnitPixel,
                                             attributes.get(), nullptr, nullptr) == Gdiplus::Ok;
    }
    // One copy to the screen, and only of a finished picture.
    if (drawn && !BitBlt(paint.get(), 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY))
        TraceFailure("BitBlt");
}

void CImageWnd::OnDropFiles(HDROP drop) {
    // Whole names, however long: a path cut short to a buffer would name another file.
    std::wstring accepted;
    for (const std::wstring& path : DroppedNames(drop)) {
        if (!IsPngDrop(path)) continue;
        accepted = path;
        break;
    }
    if (!accepted.empty()) {
        // The dialog is the frame's parent; it stores the path before the preview repaints.
        SendMessageW(GetParent(GetParent(hwnd)), WM_IMAGEDROP, WPARAM(kind), reinterpret_cast<LPARAM>(accepted.c_str()));
        picture = accepted;
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    DragFinish(drop);
}
