// The information label: a small fading window next to the pointer that tells what the recycle
// bin holds while the pointer rests on the can.
#pragma once
#include "LabelDrawing.h"
#include "LabelFrameCache.h"
#include "LabelStyle.h"
#include "LabelText.h"
#include "FadeRunner.h"
#include "MonitorList.h"
#include "framework/AccessibleWindow.h"
#include "framework/UserPreferences.h"
#include "framework/Wnd.h"

#include <functional>
#include <string>

// What a fade does at each of its steps, on the label's thread: draw a frame, then wait before the
// next step, by the clock the fades read. The label draws itself, keeps the wait on its own timer
// and reads the system's clock; a test puts a recorder here, with a clock it steps itself, which
// may even run the thread's messages while it is called.
class LabelFadeStage {
public:
    virtual ~LabelFadeStage() = default;
    virtual void Draw(const std::wstring& text, int alpha) = 0;
    // The fade's next step comes that long after this one; the label's timer keeps the time.
    virtual void Pause(DWORD) {}
    virtual DWORD Now() const { return GetTickCount(); }
};

// The recycle bin's totals, asked on the label's thread each time the label is about to show.
using LabelTotalsSource = std::function<LabelTotals()>;

// Only the label's own thread shows, moves and updates it: its fades are steps on its timer.
class CLabelWnd : public CWnd {
public:
    // The displays and the preferences must outlive the label; the stage defaults to the label's
    // own drawing.
    explicit CLabelWnd(LabelTotalsSource totals, const DisplaySystem& displays = SystemDisplays(),
                       LabelFadeStage* stage = nullptr, const UserPreferences& preferences = SystemPreferences());
    // Destroys the window, as Destroy does.
    ~CLabelWnd() override;

    // Creates the label's window, hidden and still without content; false when the system refuses.
    bool Create();
    // owner: the can's window, which gets the label's menu requests and commands and whose
    // title counts as the can under the pointer.
    void Configure(HWND owner, const LabelStyle& style);
    // The templates and font of a newly chosen language; a fade-in past its hover delay keeps its text.
    void SetLanguage(const LabelFormats& formats, const std::wstring& font);
    // Destroys the window, and every fade ends with it: nothing is left to draw after the program
    // has let go of GDI+.
    void Destroy();

    void Show();
    void Hide(bool fade);
    int IsShown() const { return shown; }
    bool IsPointerOver() const;
    void UpdateMonitors();

    std::wstring BuildText() const;
    void PlaceLabel(const std::wstring& text);
    // While the label shows: fresher totals redraw its text where it stands and at its opacity,
    // placed again only when the text's size changed. While a fade holds the label, the redraw
    // waits for it on a timer.
    void Refresh();
    void DrawLabel(HWND window, const std::wstring& text, int size, int alpha) const;

protected:
    bool PreCreateWindow(CREATESTRUCTW& create) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    void OnContextMenu(HWND window, POINT point) override;

private:
    // The label's own drawing.
    class ScreenStage : public LabelFadeStage {
    public:
        explicit ScreenStage(const CLabelWnd& l) : label(l) {}
        void Draw(const std::wstring& text, int alpha) override;

    private:
        const CLabelWnd& label;
    };

    enum class Fade { None, Hover, In, Out };

    static bool MouseButtonDown();
    // Whether the fade-in may go on; when not, the label is cancelled: hidden at once and no
    // longer wanted.
    bool KeepShowing();
    void StartFade(Fade next);
    void StopFade();
    // The steps of the hover delay with the fade-in, and of the fade-out: each draws what its
    // plan shows at the elapsed time and answers the time until its next step.
    DWORD ShowingStep(DWORD elapsed);
    DWORD GoingStep(DWORD elapsed);
    // Hidden as the fade-out's last step leaves it, its memory given back.
    void EndFadeOut();
    // False when the fade was replaced or the label destroyed while the stage drew.
    bool DrawStep(const std::wstring& text, int alpha);
    DWORD PauseStep(DWORD milliseconds);
    // In the theme's colours while a high-contrast theme is on, asked at every drawing.
    LabelFont Font() const;
    // A theme or its colours changed: a label that shows is drawn again in the new ones.
    void OnLookChanged();
    // The label now stands on a monitor of another scale: one that shows takes that monitor's
    // font size, and is placed for it.
    void OnDpiChanged();
    // Also chooses the font's pixel size for the DPI of the monitor under the pointer.
    RECT PlaceFor(const std::wstring& text);
    void MoveLabel(const RECT& place) const;

    BLENDFUNCTION blend{};
    // The frame as it shows: a fade renders the text once.
    mutable CLabelFrameCache frames;
    int shown = 0;
    HWND owner = nullptr;
    MonitorList monitors;
    int fontSize = 18;
    // fontSize for the monitor the label stands on; set where it is placed.
    int drawnSize = 18;
    int fontStyle = 1;
    std::wstring fontName = L"Tahoma";
    LabelFormats labelFormats;
    // What the label shows once a fade-in has ended, and at which opacity.
    std::wstring shownText;
    int shownAlpha = 0;
    int wait = 500;
    bool fades = true;

    // The fade that runs and its number, which every new fade and Destroy change: a step that
    // finds another number has been replaced.
    Fade fade = Fade::None;
    UINT fadeNumber = 0;
    CFadeRunner fadeRunner;
    // The fade-in's text, built once the hover delay is over.
    std::wstring fadeText;

    LabelTotalsSource totals;
    // Animations switched off, or a remote session: the label shows and goes at once. A
    // high-contrast theme: the label takes its colours.
    const UserPreferences& preferences;
    ScreenStage screenStage{*this};
    LabelFadeStage& stage;
    // To accessibility tools the label is a tooltip whose name is the text it shows.
    CAccessibleWindow accessible;
};
