// The label window through the real windowing system: shown and hidden by the pointer and the
// mouse buttons, its fades watched through a recording stage and its calls to the system on their
// way there, its requests sent to its owner.
#include "body/BodyTitle.h"
#include "framework/Text.h"
#include "lang/LanguageTable.h"
#include "render/LabelTitle.h"
#include "render/LabelWnd.h"
#include "support/BuildFolder.h"
#include "support/DisplayTable.h"
#include "support/FixedPreferences.h"
#include "support/Wait.h"
#include "support/WindowCalls.h"

#include <gtest/gtest.h>

#include <windowsx.h>

#include <functional>
#include <mutex>
#include <vector>

namespace {

constexpr UINT WM_RUN = WM_APP + 1;
const RECT kCanRect{200, 200, 328, 328};
const POINT kOnCan{264, 264};
const POINT kOffCan{600, 600};

// One template whatever the count, as a stored one is.
LabelFormats EveryCount(const std::wstring& format) { return LabelFormats{format, format, format}; }

// A window with the can's title, standing where the pointer rests; it keeps what the label
// posts to it and runs work sent from a fade on the window's thread.
class StandInCan : public CWnd {
public:
    explicit StandInCan(const char* title = kBodyTitle, RECT rect = kCanRect) {
        RegisterWindowClass("PailwickTestStandIn", 0);
        CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "PailwickTestStandIn", title, WS_POPUP | WS_VISIBLE, rect, nullptr, 0);
    }
    std::vector<MSG> received;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_RUN) {
            (*reinterpret_cast<const std::function<void()>*>(lParam))();
            return 0;
        }
        if (message == WM_CONTEXTMENU || message == WM_COMMAND) received.push_back(MSG{hwnd, message, wParam, lParam, 0, {}});
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

struct StageEvent {
    bool draw;  // else a pause
    int value;  // alpha, or milliseconds
    std::wstring text;
    bool visible;
};

// Records every frame and pause of the fades, with whether the label was on screen; a test may
// act at any event, on the label's thread. Its clock moves by the pauses alone, so every step
// comes exactly when its plan says, however late the timer's tick.
class RecordingStage : public LabelFadeStage {
public:
    HWND label = nullptr;
    std::function<void(const StageEvent&)> onEvent;
    DWORD pauseSleep = 0;
    std::atomic<bool> labelGone{false};
    std::atomic<int> lateCalls{0};

    void Draw(const std::wstring& text, int alpha) override { Record(StageEvent{true, alpha, text, Visible()}); }
    void Pause(DWORD milliseconds) override {
        now += milliseconds;
        Record(StageEvent{false, int(milliseconds), L"", Visible()});
        if (pauseSleep) Sleep(pauseSleep);
    }
    DWORD Now() const override { return now; }

    std::vector<StageEvent> Events() const {
        std::lock_guard<std::mutex> guard(mutex);
        return events;
    }
    size_t Count() const { return Events().size(); }
    bool Seen(bool draw, int value) const {
        for (const StageEvent& e : Events())
            if (e.draw == draw && e.value == value) return true;
        return false;
    }

private:
    bool Visible() const { return IsWindowVisible(label) != FALSE; }
    void Record(const StageEvent& event) {
        if (labelGone) ++lateCalls;
        {
            std::lock_guard<std::mutex> guard(mutex);
            events.push_back(event);
        }
        if (onEvent) onEvent(event);
    }

    mutable std::mutex mutex;
    std::vector<StageEvent> events;
    std::atomic<DWORD> now{100000};
};

// Draws on the screen as the label does, on a clock that moves by the pauses alone: every step of
// every fade draws, however late the timer's tick, so the label's calls can be counted.
class ClockedScreenStage : public LabelFadeStage {
public:
    const CLabelWnd* label = nullptr;
    void Draw(const std::wstring& text, int alpha) override {
        if (label) label->DrawLabel(label->GetSafeHwnd(), text, 18, alpha);
    }
    void Pause(DWORD milliseconds) override { now += milliseconds; }
    DWORD Now() const override { return now; }

private:
    std::atomic<DWORD> now{100000};
};

std::vector<int> Alphas(const std::vector<StageEvent>& events, bool visible) {
    std::vector<int> alphas;
    for (const StageEvent& e : events)
        if (e.draw && e.visible == visible) alphas.push_back(e.value);
    return alphas;
}

std::vector<int> Steps(int from, int to, int step) {
    std::vector<int> steps;
    for (int a = from; step > 0 ? a <= to : a >= to; a += step) steps.push_back(a);
    return steps;
}

class LabelFades : public testing::Test {
protected:
    void SetUp() override { SetCursorPos(kOnCan.x, kOnCan.y); }
    void TearDown() override { SetCursorPos(kOffCan.x, kOffCan.y); }

    // Made as the body window makes it: created (hidden) and configured.
    std::unique_ptr<CLabelWnd> MakeLabel(RecordingStage& stage, int wait, bool fades) {
        auto label =
            std::make_unique<CLabelWnd>([this] { return LabelTotals{++queries, 1572864}; }, noMonitors, &stage, preferences);
        EXPECT_TRUE(label->Create());
        label->Configure(can.GetSafeHwnd(), LabelStyle{EveryCount(L"%Ffile(s) - %S"), L"Tahoma", 18, 1, wait, fades});
        stage.label = label->GetSafeHwnd();
        return label;
    }
    // Made the same way, drawing itself on the screen (through the stage, where one is given).
    std::unique_ptr<CLabelWnd> MakeDrawingLabel(LabelTotals shown, const std::wstring& format, int wait, bool fades,
                                                LabelFadeStage* stage = nullptr) {
        auto label = std::make_unique<CLabelWnd>([shown] { return shown; }, noMonitors, stage, preferences);
        EXPECT_TRUE(label->Create());
        label->Configure(can.GetSafeHwnd(), LabelStyle{EveryCount(format), L"Tahoma", 18, 1, wait, fades});
        return label;
    }
    // Runs work on the test's (the windows') thread from wherever the stage is called, and waits for it.
    void RunOnWindowThread(const std::function<void()>& work) {
        SendMessageA(can.GetSafeHwnd(), WM_RUN, 0, reinterpret_cast<LPARAM>(&work));
    }

    StandInCan can;
    std::atomic<int> queries{0};
    // Off every monitor, the label stands at the pointer's offset unchanged.
    DisplayTable noMonitors;
    FixedPreferences preferences;
};

void PressLeftButton(bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    SendInput(1, &input, sizeof input);
}

bool ShownWith(const std::vector<StageEvent>& events, const std::wstring& text) {
    for (const StageEvent& e : events)
        if (e.draw && e.visible && e.text == text) return true;
    return false;
}

const char* KindName(WindowCall::Kind kind) {
    switch (kind) {
    case WindowCall::Show: return " show";
    case WindowCall::Move: return " move";
    case WindowCall::LayeredUpdate: return " update";
    }
    return "";
}

int CountPauses(const std::vector<StageEvent>& events, int milliseconds) {
    int count = 0;
    for (const StageEvent& e : events) count += !e.draw && e.value == milliseconds;
    return count;
}

}  // namespace

TEST_F(LabelFades, ShowsAfterTheHoverDelayFadesInAndOutWhenThePointerLeaves) {
    // Animations off or a remote session: as without the effect, whatever the effect says.
    const struct { int wait, effect; bool animation, remote; std::vector<int> in, out; int inPauses, outPauses; } cases[] = {
        {500, 1, true, false, Steps(0, 240, 20), Steps(255, 15, -20), 12, 13},
        {0, 1, true, false, Steps(0, 240, 20), Steps(255, 15, -20), 12, 13},
        {30, 0, true, false, {255}, {}, 0, 0},  // appears and vanishes in one step
        {30, 1, false, false, {255}, {}, 0, 0},
        {30, 1, true, true, {255}, {}, 0, 0},
    };
    for (const auto& c : cases) {
        preferences.animation = c.animation;
        preferences.remote = c.remote;
        RecordingStage stage;
        auto label = MakeLabel(stage, c.wait, c.effect);
        label->Show();
        WaitUntil([&] { return stage.Seen(true, c.in.back()); });
        EXPECT_TRUE(label->IsShown());
        const RECT place = label->GetWindowRect();
        EXPECT_EQ(place.left, kOnCan.x + 16) << c.wait;
        EXPECT_EQ(place.top, kOnCan.y + 16) << c.wait;

        SetCursorPos(kOffCan.x, kOffCan.y);  // the label's own poll notices
        WaitUntil([&] { return !IsWindowVisible(label->GetSafeHwnd()) && !label->IsShown(); });
        label->Destroy();
        SetCursorPos(kOnCan.x, kOnCan.y);

        const std::vector<StageEvent> events = stage.Events();
        std::vector<int> hoverPauses;
        for (size_t i = 0; i < events.size() && !events[i].draw; ++i) hoverPauses.push_back(events[i].value);
        EXPECT_EQ(hoverPauses, std::vector<int>(size_t(c.wait / 10), 10)) << c.wait;
        // Drawn clear while still hidden, then shown.
        ASSERT_LT(hoverPauses.size(), events.size());
        EXPECT_EQ(events[hoverPauses.size()].value, 0);
        EXPECT_FALSE(events[hoverPauses.size()].visible);

        std::vector<int> expected = c.in;
        expected.insert(expected.end(), c.out.begin(), c.out.end());
        EXPECT_EQ(Alphas(events, true), expected) << c.wait;
        EXPECT_EQ(CountPauses(events, 15), c.inPauses) << c.wait;
        EXPECT_EQ(CountPauses(events, 10), c.wait / 10 + c.outPauses) << c.wait << ": the delay's and the fade-out's";
        for (const StageEvent& e : events) {
            if (e.draw) {
                EXPECT_EQ(e.text, L"1file(s) - 1.50 MB");
            }
        }
        queries = 0;
    }
}

TEST_F(LabelFades, CancelledBeforeItShowsOrWhileItFadesIn) {
    // The pointer leaves 200 ms into the 500 ms delay; a button goes down at the fade's 100.
    const struct { const char* name; bool draw; int at; std::function<void()> act, undo; int lastFadeIn; } cases[] = {
        {"pointer gone in the delay", false, 20, [] { SetCursorPos(kOffCan.x, kOffCan.y); },
         [] { SetCursorPos(kOnCan.x, kOnCan.y); }, -1},
        {"button down in the fade", true, 100, [] { PressLeftButton(true); }, [] { PressLeftButton(false); }, 100},
    };
    for (const auto& c : cases) {
        RecordingStage stage;
        auto label = MakeLabel(stage, 500, 1);
        std::atomic<int> pauses{0};
        stage.onEvent = [&](const StageEvent& e) {
            if (!c.draw && !e.draw && ++pauses == c.at) c.act();
            if (c.draw && e.draw && e.visible && e.value == c.at) c.act();
        };
        label->Show();
        WaitUntil([&] { return !label->IsShown() && !IsWindowVisible(label->GetSafeHwnd()); });
        label->Destroy();
        c.undo();

        const std::vector<StageEvent> events = stage.Events();
        const std::vector<int> fadeIn = Alphas(events, true);
        if (c.lastFadeIn < 0) {
            EXPECT_TRUE(fadeIn.empty()) << c.name;
            EXPECT_EQ(CountPauses(events, 10), c.at) << c.name;
        } else {
            // Gone at once: hidden by the cancelling check itself, with no fade-out on screen.
            EXPECT_EQ(fadeIn, Steps(0, c.lastFadeIn, 20)) << c.name;
        }
        for (const StageEvent& e : events) {
            if (e.draw && e.visible) {
                EXPECT_EQ(e.text, L"1file(s) - 1.50 MB") << c.name;
            }
        }
        queries = 0;
    }
}

TEST_F(LabelFades, ShowDuringTheFadeOutStopsItAndStartsAfreshWithNewText) {
    RecordingStage stage;
    auto label = MakeLabel(stage, 50, 1);
    label->Show();
    label->Show();  // one fade-in only
    WaitUntil([&] { return stage.Seen(true, 240); });
    stage.onEvent = [&](const StageEvent& e) {
        if (!e.draw || e.value != 155) return;
        RunOnWindowThread([&] { label->Show(); });
        // The fade-out lingers in this step, taking the thread's messages: the new fade-in shows
        // meanwhile, and a fade-out that went on afterwards would hide the label under it.
        WaitUntil([&] { return ShownWith(stage.Events(), L"2file(s) - 1.50 MB"); }, 300);
    };
    label->Hide(true);
    WaitUntil([&] { return Alphas(stage.Events(), true).size() >= 13 + 6 + 13; });
    label->Destroy();

    const std::vector<StageEvent> events = stage.Events();
    std::vector<int> expected = Steps(0, 240, 20);
    const std::vector<int> shortFadeOut = Steps(255, 155, -20);
    expected.insert(expected.end(), shortFadeOut.begin(), shortFadeOut.end());
    const std::vector<int> again = Steps(0, 240, 20);
    expected.insert(expected.end(), again.begin(), again.end());
    EXPECT_EQ(Alphas(events, true), expected);
    std::vector<std::wstring> texts;
    for (const StageEvent& e : events)
        if (e.draw && (texts.empty() || texts.back() != e.text)) texts.push_back(e.text);
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"1file(s) - 1.50 MB", L"2file(s) - 1.50 MB"}));
    EXPECT_EQ(queries, 2);
}

TEST_F(LabelFades, DestroyedWhileAFadeRunsNothingTouchesItAfterwards) {
    // Each round's stage outlives its label: a fade left running would still call it.
    std::vector<std::unique_ptr<RecordingStage>> stages;
    for (int round = 0; round < 40; ++round) {
        stages.push_back(std::make_unique<RecordingStage>());
        RecordingStage& stage = *stages.back();
        stage.pauseSleep = 1;
        auto label = MakeLabel(stage, 20, 1);
        label->Show();
        // Gone in the delay, in the fade-in, in the fade-out or in both.
        WaitUntil([&] { return stage.Count() >= size_t(round % 20); });
        if (round % 3 == 0) label->Hide(true);
        if (round % 3 == 1) SetCursorPos(kOffCan.x, kOffCan.y);
        label.reset();
        stage.labelGone = true;
        SetCursorPos(kOnCan.x, kOnCan.y);
    }
    for (const auto& stage : stages) EXPECT_EQ(stage->lateCalls, 0);
}

// Another copy of the program, under another name, has a can and a label of the same titles:
// the pointer over them is not over this can.
TEST_F(LabelFades, PointerOverItsOwnCanOnlyWhateverOtherWindowsAreTitled) {
    RecordingStage stage;
    auto label = MakeLabel(stage, 500, 1);
    for (const char* title : {kBodyTitle, kLabelTitle}) {
        StandInCan other(title, RECT{400, 100, 500, 150});
        SetCursorPos(450, 125);
        WaitUntil([&] { return WindowFromPoint(POINT{450, 125}) == other.GetSafeHwnd(); });
        EXPECT_FALSE(label->IsPointerOver()) << title;
    }
    SetCursorPos(kOnCan.x, kOnCan.y);
    EXPECT_TRUE(label->IsPointerOver());
    SetCursorPos(kOffCan.x, kOffCan.y);
    EXPECT_FALSE(label->IsPointerOver());
}

TEST_F(LabelFades, MenuRequestsAndCommandsGoToTheOwner) {
    RecordingStage stage;
    auto label = MakeLabel(stage, 0, 1);
    label->Show();
    WaitUntil([&] { return stage.Seen(true, 240); });
    label->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(label->GetSafeHwnd()), MAKELPARAM(-20, 300));
    EXPECT_FALSE(label->IsShown());
    label->SendMessage(WM_COMMAND, 119, 0);
    WaitUntil([&] { return can.received.size() >= 2 && !IsWindowVisible(label->GetSafeHwnd()); });
    ASSERT_EQ(can.received.size(), 2u);
    EXPECT_EQ(can.received[0].message, UINT(WM_CONTEXTMENU));
    EXPECT_EQ(can.received[0].wParam, reinterpret_cast<WPARAM>(label->GetSafeHwnd()));
    EXPECT_EQ(GET_X_LPARAM(can.received[0].lParam), -20);
    EXPECT_EQ(GET_Y_LPARAM(can.received[0].lParam), 300);
    EXPECT_EQ(can.received[1].message, UINT(WM_COMMAND));
    EXPECT_EQ(can.received[1].wParam, WPARAM(119));
    // The right-click fades the label out.
    EXPECT_EQ(Alphas(stage.Events(), true).back(), 15);
}

TEST_F(LabelFades, PlacedOnThePointersMonitorAndRefreshedWithTheMonitorList) {
    RecordingStage stage;
    DisplayTable displays({FakeDisplay{{0, 0, 283, 283}}});
    auto label = std::make_unique<CLabelWnd>([] { return LabelTotals{}; }, displays, &stage);
    ASSERT_TRUE(label->Create());
    label->Configure(can.GetSafeHwnd(), LabelStyle{EveryCount(L"%Ffile(s) - %S"), L"No Such Family Anywhere", 18, 1, 0, 1});
    label->PlaceLabel(L"0file(s) - 0 bytes");
    // A font the system lacks measures in the system's own face: the label has the text's size,
    // kept on the monitor.
    const RECT place = label->GetWindowRect();
    EXPECT_EQ(place.right, 283);
    EXPECT_EQ(place.bottom, 283);
    EXPECT_GT(place.right - place.left, 60) << "the text sizes the label";
    EXPECT_GT(place.bottom - place.top, 15) << "the text sizes the label";
    EXPECT_EQ(label->BuildText(), L"0file(s) - 0 bytes");

    displays.displays = {FakeDisplay{{0, 0, 1024, 768}}};
    label->PlaceLabel(L"0file(s) - 0 bytes");
    EXPECT_EQ(label->GetWindowRect().left, place.left) << "the label keeps the list it was given";
    label->UpdateMonitors();
    label->PlaceLabel(L"0file(s) - 0 bytes");
    EXPECT_EQ(label->GetWindowRect().left, kOnCan.x + 16);
}

// The program declares itself DPI-aware, so the system no longer enlarges the label: its font is
// scaled by the DPI of the monitor under the pointer, and the scaled size keeps the bound.
TEST_F(LabelFades, TheFontFollowsTheDpiOfThePointersMonitor) {
    RecordingStage stage;
    DisplayTable displays({FakeDisplay{{0, 0, 1024, 768}}});
    auto label = std::make_unique<CLabelWnd>([] { return LabelTotals{}; }, displays, &stage);
    ASSERT_TRUE(label->Create());
    const auto sizeAt = [&](int fontSize, UINT dpi) {
        displays.displays[0].dpi = dpi;
        label->Configure(can.GetSafeHwnd(), LabelStyle{EveryCount(L"%Ffile(s) - %S"), L"Tahoma", fontSize, 1, 0, 1});
        label->PlaceLabel(L"0file(s) - 0 bytes");
        const RECT place = label->GetWindowRect();
        return SIZE{place.right - place.left, place.bottom - place.top};
    };
    const SIZE at96 = sizeAt(27, 96), at144 = sizeAt(18, 144);
    EXPECT_EQ(at144.cx, at96.cx) << "18 pixels at 144 DPI are 27 at 96";
    EXPECT_EQ(at144.cy, at96.cy);
    EXPECT_GT(at96.cy, sizeAt(18, 96).cy);

    const int bound = std::max(GetSystemMetrics(SM_CYSCREEN) / 4, 1);
    const SIZE scaledPastTheBound = sizeAt(bound, 192), atTheBound = sizeAt(bound, 96);
    EXPECT_EQ(scaledPastTheBound.cy, atTheBound.cy) << "no larger than a quarter of the screen";
}

// Fresher totals while the fade-in holds the label: the redraw waits for the fade's end, then
// draws the new text once, at the opacity the fade ended at, without a second fade-in.
TEST_F(LabelFades, AFresherTextWaitsForTheFadeInAndKeepsItsOpacity) {
    RecordingStage stage;
    auto label = MakeLabel(stage, 0, 1);
    stage.onEvent = [&](const StageEvent& e) {
        if (e.draw && e.value == 100) RunOnWindowThread([&] { label->Refresh(); });
    };
    label->Show();
    EXPECT_TRUE(WaitUntil([&] { return ShownWith(stage.Events(), L"2file(s) - 1.50 MB"); }));
    stage.onEvent = nullptr;
    std::vector<int> expected = Steps(0, 240, 20);
    expected.push_back(240);
    const std::vector<StageEvent> events = stage.Events();
    EXPECT_EQ(Alphas(events, true), expected);
    EXPECT_EQ(events.back().text, L"2file(s) - 1.50 MB");
    EXPECT_TRUE(label->IsShown());
    label->Destroy();
}

// Under Wine a layered window updated from another thread while its own thread shows or moves it
// can take the process down: whatever the fades were doing when the label went, every show, move
// and layered update of it came from its own thread, and none came after.
TEST_F(LabelFades, OnlyTheLabelsOwnThreadShowsMovesAndUpdatesIt) {
    // The label's calls, counted from Show with a 50 ms delay: placed 1, drawn clear 2, shown 3,
    // the fade-in's frames 4 to 16; the fade-out's frames 17 to 29, hidden 30. A hover during the
    // fade-out hides it at once (one call) and starts afresh: placed, clear, shown, frames.
    constexpr size_t kNever = 0;
    const struct {
        const char* when;
        size_t hideAt, hoverAgainAt, exitAt;
        bool destroyed;
        DWORD lingerAtZero = 0;
    } cases[] = {
        {"at once", kNever, kNever, 0, true},
        {"in the hover delay", kNever, kNever, 0, false, 25},
        {"placed", kNever, kNever, 1, true},
        {"shown", kNever, kNever, 3, false},
        {"fading in", kNever, kNever, 9, true},
        {"fully shown", kNever, kNever, 16, false},
        {"at the fade-out's start", 16, kNever, 17, true},
        {"fading out", 16, kNever, 23, false},
        {"hidden again", 16, kNever, 30, true},
        {"hovered again during the fade-out", 16, 22, 23, false},
        {"placed again", 16, 22, 24, true},
        {"fading in again", 16, 22, 30, false},
        {"fully shown again", 16, 22, 39, true},
        {"fading out again", 16, 22, 45, false},
    };
    for (const auto& c : cases) {
        ClockedScreenStage stage;
        auto label = MakeDrawingLabel(LabelTotals{1, 1572864}, L"%Ffile(s) - %S", 50, 1, &stage);
        stage.label = label.get();
        WindowCallRecorder recorder;
        ASSERT_TRUE(recorder.Hooked());
        const HWND window = label->GetSafeHwnd();
        const DWORD labelThread = GetWindowThreadProcessId(window, nullptr);
        label->Show();
        PumpMessages(c.lingerAtZero);
        bool hidden = false, hoveredAgain = false;
        // The second fade-out comes from the pointer leaving, as the user's would.
        const bool leaveAgain = c.hoverAgainAt != kNever && c.exitAt > 39;
        const bool reached = WaitUntil([&] {
            const size_t made = recorder.Count(window);
            if (c.hideAt != kNever && made >= c.hideAt && !hidden) {
                hidden = true;
                label->Hide(true);
            }
            if (c.hoverAgainAt != kNever && made >= c.hoverAgainAt && !hoveredAgain) {
                hoveredAgain = true;
                label->Show();
            }
            if (leaveAgain && made >= 39) SetCursorPos(kOffCan.x, kOffCan.y);
            return made >= c.exitAt;
        });
        EXPECT_TRUE(reached) << c.when;
        if (c.destroyed) {
            label->Destroy();
        } else {
            label.reset();
            stage.label = nullptr;
        }
        const size_t atExit = recorder.Count(window);
        // A fade that outlived the exit would show itself here.
        PumpMessages(100);
        SetCursorPos(kOnCan.x, kOnCan.y);

        const std::vector<WindowCall> calls = recorder.Calls(window);
        EXPECT_EQ(calls.size(), atExit) << c.when << ": called after the exit";
        EXPECT_GE(calls.size(), c.exitAt) << c.when;
        std::string elsewhere;
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].thread != labelThread) elsewhere += " " + std::to_string(i + 1) + KindName(calls[i].kind);
        EXPECT_EQ(elsewhere, "") << c.when << ": the calls made on another thread, of " << calls.size();
    }
}

namespace {

std::vector<BYTE> PixelsOf(const LabelFrame& frame) {
    if (!frame.pixels) return {};
    return std::vector<BYTE>(frame.pixels, frame.pixels + size_t(frame.width) * size_t(frame.height) * 4);
}

}  // namespace

// On a system whose code page has no Japanese, a Japanese template still shows as Japanese: the
// frame the label hands its window is that of the Japanese text, not of the question marks that
// 8-bit text in the system's code page would have made of it.
TEST_F(LabelFades, AJapaneseTemplateShowsJapaneseWhateverTheCodePage) {
    // The shipped file names its code page, 932, so it reads as Japanese here too.
    CLanguageTable japanese;
    japanese.LoadLanguage(L"japanese", Widen(BuildFolder()));
    const std::wstring format = japanese.Text(LanguageText::LabelItems);
    ASSERT_EQ(format, L"%F 個の項目 - %S");
    const std::wstring text = L"3 個の項目 - 1.50 MB";
    const std::wstring inTheCodePage = Widen(Narrow(text));
    ASSERT_NE(inTheCodePage, text) << "the test must run on a system whose code page has no Japanese";

    auto label = MakeDrawingLabel(LabelTotals{3, 1572864}, format, 0, 0);
    WindowCallRecorder recorder;
    ASSERT_TRUE(recorder.Hooked());
    label->Show();
    WindowCall shown;
    ASSERT_TRUE(WaitUntil([&] {
        for (const WindowCall& call : recorder.Calls(label->GetSafeHwnd()))
            if (call.kind == WindowCall::LayeredUpdate && call.alpha == 255) shown = call;
        return shown.alpha == 255;
    }));
    EXPECT_EQ(label->BuildText(), text);

    const LabelFont font{L"Tahoma", 18, 1};
    const std::vector<BYTE> japaneseFrame = PixelsOf(RenderLabel(text, font, shown.size.cx, shown.size.cy));
    ASSERT_FALSE(japaneseFrame.empty());
    ASSERT_TRUE(japaneseFrame != PixelsOf(RenderLabel(inTheCodePage, font, shown.size.cx, shown.size.cy)))
        << "the two texts would look alike";
    EXPECT_TRUE(shown.pixels == japaneseFrame) << "the label shows another text than the Japanese one";
    label->Destroy();
}

namespace {

// Whether every pixel of a layered update is opaque, and how many are of that colour.
int OpaquePixelsOf(const WindowCall& call, COLORREF colour, bool& allOpaque) {
    int count = 0;
    allOpaque = !call.pixels.empty();
    for (size_t i = 0; i + 3 < call.pixels.size(); i += 4) {
        allOpaque = allOpaque && call.pixels[i + 3] == 255;
        count += call.pixels[i] == GetBValue(colour) && call.pixels[i + 1] == GetGValue(colour) &&
                 call.pixels[i + 2] == GetRValue(colour) && call.pixels[i + 3] == 255;
    }
    return count;
}

}  // namespace

// A high-contrast theme: the label is drawn opaque in the theme's tooltip colours, and a change of
// theme while it shows draws it again in the new look, where it stands.
TEST_F(LabelFades, AHighContrastThemeGivesItsTooltipColoursAndAChangeIsFollowed) {
    preferences.highContrast = true;
    auto label = MakeDrawingLabel(LabelTotals{3, 1572864}, L"%Ffile(s) - %S", 0, 0);
    WindowCallRecorder recorder;
    ASSERT_TRUE(recorder.Hooked());
    label->Show();
    auto lastUpdate = [&] {
        WindowCall last;
        for (const WindowCall& call : recorder.Calls(label->GetSafeHwnd()))
            if (call.kind == WindowCall::LayeredUpdate && call.alpha == 255) last = call;
        return last;
    };
    ASSERT_TRUE(WaitUntil([&] { return lastUpdate().alpha == 255; }));
    bool opaque = false;
    const WindowCall themed = lastUpdate();
    EXPECT_GT(OpaquePixelsOf(themed, GetSysColor(COLOR_INFOBK), opaque), int(themed.pixels.size() / 8)) << "the tooltip ground";
    EXPECT_TRUE(opaque);
    EXPECT_GT(OpaquePixelsOf(themed, GetSysColor(COLOR_INFOTEXT), opaque), 20) << "the tooltip text";

    const size_t before = recorder.Count(label->GetSafeHwnd());
    preferences.highContrast = false;
    SendMessageW(label->GetSafeHwnd(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    ASSERT_GT(recorder.Count(label->GetSafeHwnd()), before) << "not drawn again";
    const WindowCall plain = lastUpdate();
    // Wine's tooltip ground is near white, which the label's own lettering is.
    EXPECT_LT(OpaquePixelsOf(plain, GetSysColor(COLOR_INFOBK), opaque), int(plain.pixels.size() / 8));
    EXPECT_FALSE(opaque) << "the label's own clear ground";
    EXPECT_TRUE(IsWindowVisible(label->GetSafeHwnd()));
    label->Destroy();
}

// Shown on a monitor whose scale changes under it (dragged to another, or the user's setting),
// the label takes the new monitor's font size where it stands, and draws at its opacity.
TEST_F(LabelFades, AChangeOfScaleUnderTheShownLabelResizesIt) {
    RecordingStage stage;
    DisplayTable displays({FakeDisplay{{0, 0, 1024, 768}}});
    auto label = std::make_unique<CLabelWnd>([] { return LabelTotals{3, 1572864}; }, displays, &stage, preferences);
    ASSERT_TRUE(label->Create());
    stage.label = label->GetSafeHwnd();
    label->Configure(can.GetSafeHwnd(), LabelStyle{EveryCount(L"%Ffile(s) - %S"), L"Tahoma", 18, 1, 0, 0});
    label->Show();
    ASSERT_TRUE(WaitUntil([&] { return stage.Seen(true, 255) && IsWindowVisible(label->GetSafeHwnd()); }));
    const RECT at96 = label->GetWindowRect();

    displays.displays[0].dpi = 192;
    const size_t drawn = stage.Count();
    const RECT suggested{0, 0, 1, 1};
    SendMessageW(label->GetSafeHwnd(), 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    const RECT at192 = label->GetWindowRect();
    // The line's measure is not quite proportional to the font's size.
    EXPECT_GT(at192.bottom - at192.top, 3 * (at96.bottom - at96.top) / 2) << "not scaled to twice the DPI";
    EXPECT_GT(at192.right - at192.left, at96.right - at96.left);
    ASSERT_GT(stage.Count(), drawn) << "not drawn again";
    EXPECT_EQ(stage.Events().back().value, 255);
    EXPECT_TRUE(IsWindowVisible(label->GetSafeHwnd()));
    label->Destroy();
}
