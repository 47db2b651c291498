// The busy icon: its frames, their order and pace, and the notification record, with the
// notification call and the window's step timer replaced by a log.
#include "res/resource.h"
#include "shell/SearchIndicator.h"
#include "support/IconPixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Call {
    DWORD message;
    int frame;  // the bar's filled width / 2, -1 when the icon is not a bar frame
};

// A start and a stop share one record, so a single list keeps their order.
struct Steps {
    HWND window;
    UINT_PTR timer;
    DWORD milliseconds;  // 0 for a stop
};

// Logs each notification with the frame it shows, and each start and stop of the steps.
class IndicatorLog : public IndicatorPlatform {
public:
    // The sign is tested before the halving: -1 / 2 is 0 in whole numbers, and an icon that is no
    // bar frame would pass for the empty bar. Both lists grow by one on each call, so calls[i] and
    // records[i] tell of the same notification.
    BOOL NotifyIcon(DWORD message, NOTIFYICONDATAW* data) const override {
        const int fill = BarFill(data->hIcon);
        calls.push_back({message, fill < 0 ? -1 : fill / 2});
        records.push_back(*data);
        return TRUE;
    }
    void StartSteps(HWND window, UINT_PTR timer, DWORD milliseconds) const override {
        steps.push_back({window, timer, milliseconds});
    }
    void StopSteps(HWND window, UINT_PTR timer) const override { steps.push_back({window, timer, 0}); }

    // Mutable because the platform's methods are const and still have to log.
    mutable std::vector<Call> calls;
    mutable std::vector<NOTIFYICONDATAW> records;
    mutable std::vector<Steps> steps;
};

// Taking one message at a time leaves out the icons that came with adds and deletes.
std::vector<int> Frames(const std::vector<Call>& calls, DWORD message) {
    std::vector<int> frames;
    for (const Call& c : calls)
        if (c.message == message) frames.push_back(c.frame);
    return frames;
}

std::vector<DWORD> Pace(const std::vector<Steps>& steps) {
    std::vector<DWORD> pace;
    for (const Steps& s : steps) pace.push_back(s.milliseconds);
    return pace;
}

// A made-up handle is enough, as the log only stores it and no window is asked for anything.
const HWND kWindow = reinterpret_cast<HWND>(0x1234);
constexpr UINT_PTR kTimer = 7;

}  // namespace

TEST(SearchIndicator, BarFillsAndEmptiesInStepsOf200MsUntilTheScanIsDone) {
    IndicatorLog log;
    CSearchIndicator indicator(kTimer, log);
    indicator.Show(kWindow);
    // Show gives the first frame itself, so 19 ticks make 20 frames: a round of 16, from 0 to 7
    // and back with both ends shown twice, then 0 to 3 of the next round.
    for (int tick = 0; tick < 19; ++tick) indicator.Step();
    indicator.Hide();

    ASSERT_GE(log.calls.size(), 2u);
    EXPECT_EQ(log.calls.front().message, DWORD(NIM_ADD));
    EXPECT_EQ(log.calls.front().frame, 0);
    EXPECT_EQ(log.calls.back().message, DWORD(NIM_DELETE));
    // The first frame at once, one more on each tick.
    EXPECT_EQ(Frames(log.calls, NIM_MODIFY),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3}));
    // One start and one stop: the ticks do not start the timer anew.
    EXPECT_EQ(Pace(log.steps), (std::vector<DWORD>{200, 0}));
    for (const Steps& s : log.steps) {
        EXPECT_EQ(s.window, kWindow);
        EXPECT_EQ(s.timer, kTimer);
    }
    for (const NOTIFYICONDATAW& record : log.records) {
        // The Windows XP record: the program is built for XP, so its size stops before the Vista field.
        EXPECT_EQ(record.cbSize, DWORD(NOTIFYICONDATAW_V3_SIZE));
        EXPECT_EQ(record.hWnd, kWindow);
        EXPECT_EQ(record.uID, 128u);
        EXPECT_EQ(record.uFlags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP));
        EXPECT_EQ(record.uCallbackMessage, UINT(WM_SEARCHICONCALLBACK));
        EXPECT_STREQ(record.szTip, L"Pailwick Search...");
    }
}

// Each case runs its words on a fresh indicator and log, then compares the order of the messages
// and the timer's starts and stops.
TEST(SearchIndicator, ShowsOnceAtATimeAndLeavesNoIconBehind) {
    const struct {
        const char* name;
        // "show", "step", "hide", "again" (the notification area made anew), "gone" (the indicator destroyed)
        std::vector<const char*> doing;
        std::vector<DWORD> messages;
        std::vector<DWORD> pace;
    } cases[] = {
        {"a scan over at once", {"show", "hide"}, {NIM_ADD, NIM_MODIFY, NIM_DELETE}, {200, 0}},
        {"a second scan while the icon shows keeps it", {"show", "step", "show", "hide"},
         {NIM_ADD, NIM_MODIFY, NIM_MODIFY, NIM_DELETE}, {200, 0}},
        {"a tick or an end without a scan does nothing", {"step", "hide"}, {}, {}},
        {"the window goes mid-scan: the icon goes with it", {"show", "gone"}, {NIM_ADD, NIM_MODIFY, NIM_DELETE}, {200, 0}},
        {"shown again after a hide: from the first frame", {"show", "step", "hide", "show"},
         {NIM_ADD, NIM_MODIFY, NIM_MODIFY, NIM_DELETE, NIM_ADD, NIM_MODIFY, NIM_DELETE}, {200, 0, 200, 0}},
        {"a new notification area mid-scan gets the icon again, its steps go on", {"show", "step", "again", "step", "hide"},
         {NIM_ADD, NIM_MODIFY, NIM_MODIFY, NIM_ADD, NIM_MODIFY, NIM_DELETE}, {200, 0}},
        {"a new notification area with no scan gets no icon", {"again", "show", "hide", "again"},
         {NIM_ADD, NIM_MODIFY, NIM_DELETE}, {200, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IndicatorLog log;
        {
            // The inner block destroys the indicator before the log is read, so the delete and the
            // timer stop made on destruction count as well. The case that ends on "show" expects
            // them without any "hide" or "gone".
            CSearchIndicator indicator(kTimer, log);
            // Made a std::string, so that == compares the letters and not the addresses of two
            // literals.
            for (const std::string doing : c.doing) {
                if (doing == "show") indicator.Show(kWindow);
                if (doing == "step") indicator.Step();
                if (doing == "hide") indicator.Hide();
                if (doing == "again") indicator.AddAgain();
                if (doing == "gone") break;
            }
        }
        std::vector<DWORD> messages;
        for (const Call& call : log.calls) messages.push_back(call.message);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(Pace(log.steps), c.pace);
        // The case without a scan logs nothing; each of the others has at least one NIM_MODIFY, so
        // front() has an element to return.
        if (!log.calls.empty()) {
            EXPECT_EQ(Frames(log.calls, NIM_MODIFY).front(), 0);
        }
    }
}

// A null window must leave the indicator idle, so that the later step and hide find nothing to
// move or remove.
TEST(SearchIndicator, WithoutAWindowNothingShows) {
    IndicatorLog log;
    CSearchIndicator indicator(kTimer, log);
    indicator.Show(nullptr);
    EXPECT_FALSE(indicator.Showing());
    indicator.Step();
    indicator.Hide();
    EXPECT_TRUE(log.calls.empty());
    EXPECT_TRUE(log.steps.empty());
}

TEST(SearchIndicator, AddedAgainAtTheFrameItHasReachedWithTheSameRecord) {
    IndicatorLog log;
    CSearchIndicator indicator(kTimer, log);
    indicator.Show(kWindow);
    for (int tick = 0; tick < 3; ++tick) indicator.Step();
    indicator.AddAgain();
    indicator.Step();
    // Seven calls: the add and frame 0 from Show, frames 1 to 3 from the ticks, the second add,
    // and frame 4. Stopping here on another count keeps the indexes 5 and 6 within the lists.
    ASSERT_EQ(log.calls.size(), 7u);
    EXPECT_EQ(log.calls[5].message, DWORD(NIM_ADD));
    EXPECT_EQ(log.calls[5].frame, 3) << "the frame the bar had reached";
    EXPECT_EQ(log.calls[6].frame, 4) << "the steps go on from there";
    EXPECT_EQ(log.records[5].hWnd, kWindow);
    EXPECT_EQ(log.records[5].uID, kIndicatorIconId);
    EXPECT_EQ(log.records[5].uCallbackMessage, WM_SEARCHICONCALLBACK);
}
