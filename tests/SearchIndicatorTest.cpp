// The busy icon: its frames, their order and pace, and the notification record, with the
// notification call and the pause replaced by a log.
#include "recyclebin/SearchIndicator.h"
#include "framework/WorkerThread.h"
#include "support/IconPixels.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

struct Call {
    DWORD message;
    int frame;  // the bar's filled width / 2, -1 when the icon is not a bar frame
};

// Logs each notification with the frame it shows, and sets the flag after a number of pauses.
class IndicatorLog : public IndicatorPlatform {
public:
    IndicatorLog(std::atomic<int>& flag, int pausesBeforeDone) : scanDone(flag), pausesLeft(pausesBeforeDone) {}

    BOOL NotifyIcon(DWORD message, NOTIFYICONDATAA* data) const override {
        std::lock_guard<std::mutex> lock(mutex);
        const int fill = BarFill(data->hIcon);
        calls.push_back({message, fill < 0 ? -1 : fill / 2});
        records.push_back(*data);
        return TRUE;
    }
    void Pause(DWORD milliseconds) const override {
        std::lock_guard<std::mutex> lock(mutex);
        pauses.push_back(milliseconds);
        if (--pausesLeft == 0) scanDone = 1;
    }

    mutable std::vector<Call> calls;
    mutable std::vector<NOTIFYICONDATAA> records;
    mutable std::vector<DWORD> pauses;
    mutable std::mutex mutex;

private:
    std::atomic<int>& scanDone;
    mutable int pausesLeft;
};

std::vector<int> Frames(const std::vector<Call>& calls, DWORD message) {
    std::vector<int> frames;
    for (const Call& c : calls)
        if (c.message == message) frames.push_back(c.frame);
    return frames;
}

}  // namespace

TEST(SearchIndicator, BarFillsAndEmptiesInStepsOf200MsUntilTheScanIsDone) {
    std::atomic<int> scanDone{0};
    IndicatorLog log(scanDone, 20);
    const HWND window = reinterpret_cast<HWND>(0x1234);
    RunSearchIndicator(window, scanDone, log);

    ASSERT_GE(log.calls.size(), 2u);
    EXPECT_EQ(log.calls.front().message, DWORD(NIM_ADD));
    EXPECT_EQ(log.calls.front().frame, 0);
    EXPECT_EQ(log.calls.back().message, DWORD(NIM_DELETE));
    EXPECT_EQ(Frames(log.calls, NIM_MODIFY),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3}));
    EXPECT_EQ(log.pauses, std::vector<DWORD>(20, 200));
    for (const NOTIFYICONDATAA& record : log.records) {
        // The Windows XP record: the program is built for XP, so its size stops before the Vista field.
        EXPECT_EQ(record.cbSize, DWORD(NOTIFYICONDATAA_V3_SIZE));
        EXPECT_EQ(record.hWnd, window);
        EXPECT_EQ(record.uID, 128u);
        EXPECT_EQ(record.uFlags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP));
        EXPECT_EQ(record.uCallbackMessage, UINT(WM_USER + 2));
        EXPECT_STREQ(record.szTip, "Pailwick Search...");
    }
}

TEST(SearchIndicator, AScanDoneBeforeTheFirstLookLeavesNoIcon) {
    auto scanDone = std::make_shared<std::atomic<int>>(1);
    IndicatorLog log(*scanDone, -1);
    StartSearchIndicator(nullptr, scanDone, log);
    // The thread holds its own share of the flag, so this one may go first.
    scanDone.reset();
    ASSERT_TRUE(WaitForWorkerThreads(10000));
    std::lock_guard<std::mutex> lock(log.mutex);
    EXPECT_EQ(Frames(log.calls, NIM_ADD), std::vector<int>{0});
    EXPECT_TRUE(Frames(log.calls, NIM_MODIFY).empty());
    EXPECT_EQ(log.calls.back().message, DWORD(NIM_DELETE));
    EXPECT_TRUE(log.pauses.empty());
}
