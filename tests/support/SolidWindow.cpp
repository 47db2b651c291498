// A window of the test's own in one colour wherever nothing paints over it, so that what shows
// through or around the window under test is known.
#include "SolidWindow.h"

namespace {

constexpr char kClass[] = "PailwickTestSolidWindow";

// The brush comes with the creation and is kept in the window's user data; the background is
// erased with it as a class brush would erase it.
LRESULT CALLBACK SolidProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams));
    if (message == WM_ERASEBKGND) {
        RECT client{};
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, reinterpret_cast<HBRUSH>(GetWindowLongPtrA(window, GWLP_USERDATA)));
        return 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

SolidWindow::SolidWindow(COLORREF colour, RECT area, DWORD exStyle, DWORD style, HWND parent)
    : brush(CreateSolidBrush(colour)) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = SolidProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClass;
    RegisterClassA(&windowClass);  // fails harmlessly once the class exists
    window = CreateWindowExA(exStyle, kClass, "", style, area.left, area.top, area.right - area.left, area.bottom - area.top,
                             parent, nullptr, windowClass.hInstance, brush.get());
}

SolidWindow::~SolidWindow() {
    if (window) DestroyWindow(window);
}
