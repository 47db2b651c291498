// The information label: a small fading window next to the pointer that tells what the recycle
// bin holds while the pointer rests on the can.
#pragma once
#include "LabelDrawing.h"
#include "LabelFrameCache.h"
#include "LabelStyle.h"
#include "LabelText.h"
#include "MonitorList.h"
#include "framework/Lockable.h"
#include "framework/Wnd.h"

#include <atomic>
#include <functional>
#include <string>

// What a fade does between its checks: draw a frame and pause. The label draws itself and
// sleeps; a test puts a recorder here.
class LabelFadeStage {
public:
    virtual ~LabelFadeStage() = default;
    virtual void Draw(const std::string& text, int alpha) = 0;
    virtual void Pause(DWORD milliseconds) = 0;
};

// The recycle bin's totals, asked on the fade-in thread each time the label is about to show.
using LabelTotalsSource = std::function<LabelTotals()>;

class CLabelWnd : public CWnd, public CLockable {
public:
    // The displays must outlive the label; the stage defaults to the label's own drawing and
    // the system's sleep.
    explicit CLabelWnd(LabelTotalsSource totals, const DisplaySystem& displays = SystemDisplays(),
                       LabelFadeStage* stage = nullptr);
    // Destroys the window and waits for the fades, as Destroy does.
    ~CLabelWnd() override;

    // Creates the label's window, still without content (the body hides it after Configure);
    // false when the system refuses.
    bool Create();
    // owner: the can's window, which gets the label's menu requests and commands and whose
    // title counts as the can under the pointer.
    void Configure(HWND owner, const LabelStyle& style);
    // The template of a newly chosen language. Waits for a running fade, which ends soon once the
    // label is hidden, as it is while the menu that chooses the language is open.
    void SetFormat(const std::wstring& format);
    // Destroys the window and waits until no fade runs any more, so nothing is left to draw
    // after the program has let go of GDI+.
    void Destroy();

    void Show();
    void Hide(bool fade);
    int IsShown() const { return shown; }
    bool IsPointerOver() const;
    void UpdateMonitors();

    std::string BuildText() const;
    void PlaceLabel(const std::string& text);
    // On the window's thread, while the label shows: fresher totals redraw its text where it
    // stands and at its opacity, placed again only when the text's size changed. While a fade
    // holds the label, the redraw waits for it on a timer.
    void Refresh();
    void DrawLabel(HWND window, const std::string& text, int size, int alpha) const;
    // Whether the fade-in may go on; when not, the label is cancelled: hidden at once and no
    // longer wanted.
    bool KeepShowing();

protected:
    bool PreCreateWindow(CREATESTRUCTW& create) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    void OnContextMenu(HWND window, POINT point) override;

private:
    // The label's own drawing and the system's sleep.
    class ScreenStage : public LabelFadeStage {
    public:
        explicit ScreenStage(const CLabelWnd& l) : label(l) {}
        void Draw(const std::string& text, int alpha) override;
        void Pause(DWORD milliseconds) override { Sleep(milliseconds); }

    private:
        const CLabelWnd& label;
    };

    static bool MouseButtonDown();
    static DWORD WINAPI FadeInThread(void* label);
    static DWORD WINAPI FadeOutThread(void* label);
    void FadeIn();
    void FadeOut();
    void StartFade(DWORD(WINAPI* thread)(void*));
    void WaitForFades();
    LabelFont Font() const { return LabelFont{fontName, drawnSize, fontStyle}; }
    // Also chooses the font's pixel size for the DPI of the monitor under the pointer.
    RECT PlaceFor(const std::string& text);
    void MoveLabel(const RECT& place) const;

    static constexpr UINT_PTR kPointerTimer = 0;
    static constexpr UINT_PTR kRefreshTimer = 1;

    BLENDFUNCTION blend{};
    // The frame as it shows: a fade renders the text once.
    mutable CLabelFrameCache frames;
    // Written by the window's thread and a cancelling fade-in, read afresh at every fade step.
    std::atomic<int> shown{0};
    HWND owner = nullptr;
    // Rebuilt on the window's thread while a fade-in may be placing the label.
    MonitorList monitors;
    int fontSize = 18;
    // fontSize for the monitor the label stands on; set where it is placed.
    int drawnSize = 18;
    int fontStyle = 1;
    std::string fontName = "Tahoma";
    // Read by the fades under the lock.
    std::string labelFormat;
    // Only under the lock.
    std::string shownText;
    int shownAlpha = 0;
    int wait = 500;
    int effect = 1;

    LabelTotalsSource totals;
    ScreenStage screenStage{*this};
    LabelFadeStage& stage;
    // Set once at creation, before any fade starts: the fades use it without touching the
    // window object, whose handle the window's thread clears at destruction.
    HWND labelWindow = nullptr;
    // Fades started and not yet ended; Destroy waits for none.
    std::atomic<int> runningFades{0};
    // Set by Destroy: a running fade stops at its next step.
    std::atomic<bool> closing{false};
};
