// The information label: a small fading window next to the pointer that tells what the recycle
// bin holds while the pointer rests on the can.
#include "LabelWnd.h"

#include "LabelPlacement.h"
#include "LayeredUpdate.h"
#include "framework/Text.h"
#include "framework/Trace.h"

#include <windowsx.h>

namespace {

constexpr char kLabelClass[] = "PailwickLabel";
constexpr char kLabelTitle[] = "PailwickLabelWnd";
constexpr DWORD kLabelExStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
constexpr UINT kPointerPollMilliseconds = 50;
constexpr UINT kRefreshRetryMilliseconds = 100;

std::string TitleOf(HWND window) {
    char title[256] = {};
    GetWindowTextA(window, title, sizeof title);
    return title;
}

}  // namespace

CLabelWnd::CLabelWnd(LabelTotalsSource totalsSource, const DisplaySystem& displays, LabelFadeStage* fadeStage)
    : monitors(displays), totals(std::move(totalsSource)), stage(fadeStage ? *fadeStage : screenStage) {}

CLabelWnd::~CLabelWnd() { Destroy(); }

bool CLabelWnd::Create() {
    if (!RegisterWindowClass(kLabelClass, CS_HREDRAW | CS_VREDRAW)) return false;
    if (!CreateEx(kLabelExStyle, kLabelClass, kLabelTitle, WS_POPUP | WS_VISIBLE, RECT{0, 0, 0, 0}, nullptr, 0))
        return false;
    labelWindow = GetSafeHwnd();
    return true;
}

bool CLabelWnd::PreCreateWindow(CREATESTRUCTW& create) {
    create.dwExStyle |= kLabelExStyle;
    blend.BlendOp = AC_SRC_OVER;
    blend.BlendFlags = 0;
    blend.AlphaFormat = AC_SRC_ALPHA;
    return true;
}

void CLabelWnd::Configure(HWND ownerWindow, const LabelStyle& style) {
    owner = ownerWindow;
    // The lettering is still drawn from 8-bit text in the system's code page.
    labelFormat = Narrow(style.format);
    fontName = Narrow(style.fontName);
    fontSize = style.fontSize;
    drawnSize = style.fontSize;
    fontStyle = style.fontStyle;
    wait = style.wait;
    effect = style.effect;
}

void CLabelWnd::SetFormat(const std::wstring& format) {
    LockHeld held(*this);
    labelFormat = Narrow(format);
}

void CLabelWnd::Destroy() {
    closing = true;
    shown = 0;
    KillTimer(kPointerTimer);
    DestroyWindow();
    WaitForFades();
}

bool CLabelWnd::MouseButtonDown() {
    // Only the button's state now: the "pressed since the last call" bit would count a click
    // that is long over.
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) || (GetAsyncKeyState(VK_RBUTTON) & 0x8000);
}

void CLabelWnd::Show() {
    // Before creation and after Destroy there is nothing to show, and no fade may start.
    if (shown || !GetSafeHwnd()) return;
    if (MouseButtonDown()) return;
    shown = 1;
    SetTimer(kPointerTimer, kPointerPollMilliseconds);
    StartFade(FadeInThread);
}

void CLabelWnd::Hide(bool fade) {
    KillTimer(kPointerTimer);
    KillTimer(kRefreshTimer);
    shown = 0;
    if (!GetSafeHwnd()) return;
    if (fade)
        StartFade(FadeOutThread);
    else  // the last text drawn clear would look the same, and only a fade may touch it
        ShowWindow(SW_HIDE);
}

bool CLabelWnd::IsPointerOver() const {
    POINT pointer{};
    GetCursorPos(&pointer);
    const HWND under = WindowFromPoint(pointer);
    if (!IsWindow(under)) return false;
    const std::string title = TitleOf(under);
    // An untitled window is never the can, even when the can's own title could not be read.
    return !title.empty() && (title == TitleOf(owner) || title == TitleOf(labelWindow));
}

void CLabelWnd::UpdateMonitors() { monitors.Update(); }

std::string CLabelWnd::BuildText() const {
    return BuildLabelText(labelFormat, totals ? totals() : LabelTotals());
}

RECT CLabelWnd::PlaceFor(const std::string& text) {
    POINT pointer{};
    GetCursorPos(&pointer);
    drawnSize = LabelPixelSize(fontSize, monitors.DpiAt(pointer), GetSystemMetrics(SM_CYSCREEN));
    const Gdiplus::SizeF measured = MeasureLabelText(labelWindow, text, Font());
    return PlaceLabelRect(measured.Width, measured.Height, pointer, monitors.Monitors());
}

void CLabelWnd::MoveLabel(const RECT& place) const {
    // Never activated: the label must not take the focus from whatever the user works in.
    if (!::SetWindowPos(labelWindow, HWND_TOP, place.left, place.top, place.right - place.left,
                        place.bottom - place.top, SWP_NOACTIVATE))
        TraceFailure("SetWindowPos");
}

void CLabelWnd::PlaceLabel(const std::string& text) { MoveLabel(PlaceFor(text)); }

void CLabelWnd::Refresh() {
    KillTimer(kRefreshTimer);
    if (!shown || !GetSafeHwnd()) return;
    LockTried held(*this);
    if (!held.Held()) {
        SetTimer(kRefreshTimer, kRefreshRetryMilliseconds);
        return;
    }
    // Hidden, the label is either cancelled or about to fade in, which builds its own text.
    if (!::IsWindowVisible(labelWindow)) return;
    const std::string text = BuildText();
    if (text == shownText) return;
    const RECT place = PlaceFor(text);
    RECT current{};
    ::GetWindowRect(labelWindow, &current);
    // The same size stays where the user found it, even when the pointer moved on the can since.
    if (place.right - place.left != current.right - current.left ||
        place.bottom - place.top != current.bottom - current.top)
        MoveLabel(place);
    stage.Draw(text, shownAlpha);
    shownText = text;
}

void CLabelWnd::DrawLabel(HWND window, const std::string& text, int size, int alpha) const {
    RECT client{};
    GetClientRect(window, &client);
    LabelFont font = Font();
    font.size = size;
    frames.Use(text, font, client.right, client.bottom, [&](const LabelFrame& frame) {
        if (!frame.bitmap) return;
        WindowDC dc(window);
        POINT destination{0, 0};
        ClientToScreen(window, &destination);
        // A copy: the window's thread and a fade may draw at the same time.
        BLENDFUNCTION frameBlend = blend;
        frameBlend.SourceConstantAlpha = BYTE(alpha);
        UpdateLayeredBitmap(window, dc.get(), frame.bitmap.get(), SIZE{frame.width, frame.height}, &destination, 0,
                            frameBlend, ULW_ALPHA);
    });
}

void CLabelWnd::ScreenStage::Draw(const std::string& text, int alpha) {
    label.DrawLabel(label.labelWindow, text, label.drawnSize, alpha);
}

LRESULT CLabelWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && !PostMessageA(owner, WM_COMMAND, wParam, lParam)) TraceFailure("PostMessageA");
    return CWnd::WindowProc(message, wParam, lParam);
}

void CLabelWnd::OnTimer(UINT_PTR id) {
    if (id == kRefreshTimer) Refresh();
    if (id != kPointerTimer) return;
    // A cancelled fade-in clears the flag on its own thread; the timer belongs to this one.
    if (!shown)
        KillTimer(kPointerTimer);
    else if (!IsPointerOver())
        Hide(true);
}

void CLabelWnd::OnContextMenu(HWND window, POINT point) {
    Hide(true);
    if (!PostMessageA(owner, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), MAKELPARAM(point.x, point.y)))
        TraceFailure("PostMessageA");
}
