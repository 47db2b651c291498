// The information label: a small fading window next to the pointer that tells what the recycle
// bin holds while the pointer rests on the can.
#include "LabelWnd.h"

#include "LabelPlacement.h"
#include "LabelTitle.h"
#include "LayeredUpdate.h"
#include "framework/LaterWindows.h"
#include "framework/Trace.h"
#include "res/resource.h"

#include <oleacc.h>
#include <windowsx.h>

namespace {

constexpr char kLabelClass[] = "PailwickLabel";
constexpr DWORD kLabelExStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
constexpr UINT kPointerPollMilliseconds = 50;
constexpr UINT kRefreshRetryMilliseconds = 100;

}  // namespace

CLabelWnd::CLabelWnd(LabelTotalsSource totalsSource, const DisplaySystem& displays, LabelFadeStage* fadeStage,
                     const UserPreferences& userPreferences)
    : monitors(displays), fadeRunner(IDT_LABEL_FADE, [this] { return stage.Now(); }), totals(std::move(totalsSource)),
      preferences(userPreferences),
      stage(fadeStage ? *fadeStage : screenStage),
      accessible([this] { return AccessibleFacts{fade == Fade::In ? fadeText : shownText, L"", L"", L"", ROLE_SYSTEM_TOOLTIP, 0}; }) {}

CLabelWnd::~CLabelWnd() { Destroy(); }

bool CLabelWnd::Create() {
    if (!RegisterWindowClass(kLabelClass, CS_HREDRAW | CS_VREDRAW)) return false;
    // Hidden: made when the pointer first rests on the can, a window made visible would take the
    // activation from whatever window the user works in. Its fades show it without activating it.
    return CreateEx(kLabelExStyle, kLabelClass, kLabelTitle, WS_POPUP, RECT{0, 0, 0, 0}, nullptr, 0);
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
    labelFormats = style.formats;
    fontName = style.fontName;
    fontSize = style.fontSize;
    drawnSize = style.fontSize;
    fontStyle = style.fontStyle;
    wait = style.wait;
    fades = style.fades;
}

void CLabelWnd::SetLanguage(const LabelFormats& formats, const std::wstring& font) {
    labelFormats = formats;
    fontName = font;
}

void CLabelWnd::Destroy() {
    shown = 0;
    StopFade();
    DestroyWindow();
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
    // A fade-out on its way ends as its last step would, hidden, before the new hover begins.
    if (fade == Fade::Out) EndFadeOut();
    shown = 1;
    SetTimer(IDT_LABEL_POINTER, kPointerPollMilliseconds);
    StartFade(Fade::Hover);
}

void CLabelWnd::Hide(bool fadeOut) {
    KillTimer(IDT_LABEL_POINTER);
    KillTimer(IDT_LABEL_REFRESH);
    shown = 0;
    if (!GetSafeHwnd()) return;
    if (!fadeOut) {
        // The last text drawn clear would look the same.
        StopFade();
        ShowWindow(SW_HIDE);
    } else if (fade == Fade::None && IsWindowVisible(GetSafeHwnd())) {
        StartFade(Fade::Out);
    } else if (fade != Fade::Out) {
        // A fade-in not yet over goes at once, as its own next check would have it; a label not
        // on the screen has nothing to fade.
        EndFadeOut();
    }
}

bool CLabelWnd::IsPointerOver() const {
    POINT pointer{};
    GetCursorPos(&pointer);
    // Known by its handle: a second copy of the program, under another name, carries the same titles.
    const HWND under = GetAncestor(WindowFromPoint(pointer), GA_ROOT);
    return under && (under == owner || under == GetSafeHwnd());
}

void CLabelWnd::UpdateMonitors() { monitors.Update(); }

std::wstring CLabelWnd::BuildText() const {
    const LabelTotals now = totals ? totals() : LabelTotals();
    return BuildLabelText(FormatForCount(labelFormats, now.itemCount), now);
}

RECT CLabelWnd::PlaceFor(const std::wstring& text) {
    POINT pointer{};
    GetCursorPos(&pointer);
    drawnSize = LabelPixelSize(fontSize, monitors.DpiAt(pointer), GetSystemMetrics(SM_CYSCREEN));
    const Gdiplus::SizeF measured = MeasureLabelText(GetSafeHwnd(), text, Font());
    return PlaceLabelRect(measured.Width, measured.Height, pointer, monitors.Monitors());
}

void CLabelWnd::MoveLabel(const RECT& place) const {
    // Never activated: the label must not take the focus from whatever the user works in.
    if (!::SetWindowPos(GetSafeHwnd(), HWND_TOP, place.left, place.top, place.right - place.left,
                        place.bottom - place.top, SWP_NOACTIVATE))
        TraceFailure("SetWindowPos");
}

void CLabelWnd::PlaceLabel(const std::wstring& text) { MoveLabel(PlaceFor(text)); }

void CLabelWnd::Refresh() {
    KillTimer(IDT_LABEL_REFRESH);
    if (!shown || !GetSafeHwnd()) return;
    if (fade != Fade::None) {
        SetTimer(IDT_LABEL_REFRESH, kRefreshRetryMilliseconds);
        return;
    }
    // Hidden, the label is cancelled: the next fade-in builds its own text.
    if (!::IsWindowVisible(GetSafeHwnd())) return;
    const std::wstring text = BuildText();
    if (text == shownText) return;
    const RECT place = PlaceFor(text);
    const RECT current = GetWindowRect();
    // The same size stays where the user found it, even when the pointer moved on the can since.
    if (place.right - place.left != current.right - current.left ||
        place.bottom - place.top != current.bottom - current.top)
        MoveLabel(place);
    stage.Draw(text, shownAlpha);
    shownText = text;
    CAccessibleWindow::Announce(GetSafeHwnd(), EVENT_OBJECT_NAMECHANGE);
}

void CLabelWnd::DrawLabel(HWND window, const std::wstring& text, int size, int alpha) const {
    RECT client{};
    GetClientRect(window, &client);
    LabelFont font = Font();
    font.size = size;
    frames.Use(text, font, client.right, client.bottom, [&](const LabelFrame& frame) {
        if (!frame.bitmap) return;
        WindowDC dc(window);
        POINT destination{0, 0};
        ClientToScreen(window, &destination);
        BLENDFUNCTION frameBlend = blend;
        frameBlend.SourceConstantAlpha = BYTE(alpha);
        UpdateLayeredBitmap(window, dc.get(), frame.bitmap.get(), SIZE{frame.width, frame.height}, &destination, 0,
                            frameBlend, ULW_ALPHA);
    });
}

LabelFont CLabelWnd::Font() const {
    LabelFont font{fontName, drawnSize, fontStyle, LabelInk()};
    if (preferences.HighContrast()) font.ink = LabelInk{true, GetSysColor(COLOR_INFOTEXT), GetSysColor(COLOR_INFOBK)};
    return font;
}

void CLabelWnd::OnLookChanged() {
    // A fade draws its next step in the new colours anyway; a hidden label draws at its next showing.
    if (!shown || fade != Fade::None || !GetSafeHwnd() || !::IsWindowVisible(GetSafeHwnd())) return;
    stage.Draw(shownText, shownAlpha);
}

void CLabelWnd::OnDpiChanged() {
    // A fade places and draws its own frames; a hidden label is placed at its next showing.
    if (!shown || fade != Fade::None || !GetSafeHwnd() || !::IsWindowVisible(GetSafeHwnd())) return;
    MoveLabel(PlaceFor(shownText));
    stage.Draw(shownText, shownAlpha);
}

void CLabelWnd::ScreenStage::Draw(const std::wstring& text, int alpha) {
    label.DrawLabel(label.GetSafeHwnd(), text, label.drawnSize, alpha);
}

LRESULT CLabelWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && !PostMessageW(owner, WM_COMMAND, wParam, lParam)) TraceFailure("PostMessageW");
    // A high-contrast theme switched on or off, or its colours changed.
    if (message == WM_SETTINGCHANGE || message == WM_SYSCOLORCHANGE || message == WM_THEMECHANGED) OnLookChanged();
    // The system's suggested rectangle is the old one scaled; the label measures its own text.
    if (message == kDpiChangedMessage) {
        OnDpiChanged();
        return 0;
    }
    if (message == WM_GETOBJECT)
        if (const auto answer = accessible.OnGetObject(GetSafeHwnd(), wParam, lParam)) return *answer;
    return CWnd::WindowProc(message, wParam, lParam);
}

void CLabelWnd::OnTimer(UINT_PTR id) {
    if (fadeRunner.OnTimer(id)) return;
    if (id == IDT_LABEL_REFRESH) Refresh();
    if (id != IDT_LABEL_POINTER) return;
    // A cancelled fade-in clears the flag and leaves the poll to end here.
    if (!shown)
        KillTimer(IDT_LABEL_POINTER);
    else if (!IsPointerOver())
        Hide(true);
}

void CLabelWnd::OnContextMenu(HWND window, POINT point) {
    Hide(true);
    if (!PostMessageW(owner, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), MAKELPARAM(point.x, point.y)))
        TraceFailure("PostMessageW");
}
