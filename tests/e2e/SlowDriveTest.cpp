// The can on a machine whose shell takes three seconds for every recycle-bin answer: the window
// still answers at once, Exit does not wait for the question, and an answer begun before the
// bin was emptied is dropped.
#include "SlowDrive.h"
#include "recyclebin/RecycleBinQuery.h"
#include "res/resource.h"
#include "support/PailwickProcess.h"
#include "support/Pixels.h"
#include "support/Profile.h"
#include "support/ShellQuestion.h"
#include "support/TempFolder.h"
#include "support/Trash.h"

#include <gtest/gtest.h>

namespace {

constexpr char kAppName[] = "SlowPailwick";
constexpr char kProgram[] = "tests\\slow_drive_pailwick.exe";

class SlowBin : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EmptyTrash());
        ASSERT_TRUE(asking && answered);
        profile.SetInt("Status", "Effect", 0);
    }

    // Starts the can and waits until its window shows while a question runs.
    HWND StartDuringAQuestion() {
        if (!can.Start()) return nullptr;
        HWND window = can.WaitForWindow();
        if (!window || WaitForSingleObject(asking.get(), 10000) != WAIT_OBJECT_0) return nullptr;
        return window;
    }
    bool Answered(DWORD milliseconds) const { return WaitForSingleObject(answered.get(), milliseconds) == WAIT_OBJECT_0; }

    Profile profile{kAppName};
    // Made here first, so the program opens these and they outlive it.
    KernelHandle asking{CreateEventA(nullptr, TRUE, FALSE, kSlowAskingEvent)};
    KernelHandle answered{CreateSemaphoreA(nullptr, 0, 1000, kSlowAnsweredSemaphore)};
    PailwickProcess can{kAppName, true, kProgram};
};

}  // namespace

TEST_F(SlowBin, WindowAnswersMessagesWhileAQuestionRuns) {
    HWND window = StartDuringAQuestion();
    ASSERT_TRUE(window) << "no window, or no question ran";
    int answeredDuringQuestion = 0;
    while (!Answered(0)) {
        const bool questionRuns = WaitForSingleObject(asking.get(), 0) == WAIT_OBJECT_0;
        DWORD_PTR result = 0;
        ASSERT_TRUE(SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 200, &result))
            << "the window did not answer within 200 ms";
        if (questionRuns) ++answeredDuringQuestion;
        Sleep(50);
    }
    EXPECT_GT(answeredDuringQuestion, 0);
    EXPECT_TRUE(can.Exit());
}

TEST_F(SlowBin, ExitDuringAQuestionEndsTheProgramCleanlyBeforeTheAnswer) {
    ASSERT_TRUE(StartDuringAQuestion()) << "no window, or no question ran";
    ASSERT_TRUE(can.Exit(kSlowAnswerMilliseconds)) << "Exit waited for the question";
    EXPECT_FALSE(Answered(0)) << "the program ended while its question still ran";
    EXPECT_EQ(can.ExitCode(), 0u);
    EXPECT_TRUE(profile.Int("Position", "left")) << "the settings were saved on the way out";
}

TEST_F(SlowBin, TheEndOfTheSessionWhileTheMenuWaitsForTheBinOpensNoMenu) {
    HWND window = StartDuringAQuestion();
    ASSERT_TRUE(window) << "no window, or no question ran";
    PostMessageA(window, WM_CONTEXTMENU, WPARAM(window), MAKELPARAM(100, 100));
    // A fixed pause, to land within the quarter second in which the menu waits for a fresh
    // answer before it opens; this bin never answers that quickly.
    Sleep(80);
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 5000, &result);
    EXPECT_TRUE(can.WaitForExit(3000)) << "a menu opened after the end of the session";
}

TEST_F(SlowBin, AnAnswerBegunBeforeEmptyingIsDropped) {
    // The full can is twice as wide as high, so the window's height tells which one shows.
    TempFolder folder;
    const std::string square = folder / "empty.png", wide = folder / "full.png";
    ASSERT_TRUE(WritePng(square, 64, 64, [](int, int) { return 0xFF3080C0u; }));
    ASSERT_TRUE(WritePng(wide, 128, 64, [](int, int) { return 0xFFC08030u; }));
    profile.SetInt("Status", "Size", 64);
    profile.SetString("Status", "Empty", square);
    profile.SetString("Status", "Full", wide);
    const auto showsFull = [](HWND window) { return WindowHeight(window) == 32; };
    ASSERT_TRUE(can.Start());
    HWND window = can.WaitForWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Answered(2 * kSlowAnswerMilliseconds)) << "the first question";

    // Once the full can shows, every question that runs after it sees the first letter.
    ASSERT_TRUE(TrashFile(folder.WriteFile("letter.txt")));
    ASSERT_TRUE(WaitUntil([&] { return showsFull(window); }, 3 * kSlowAnswerMilliseconds));
    ASSERT_TRUE(TrashFile(folder.WriteFile("another letter.txt")));
    ASSERT_EQ(WaitForSingleObject(asking.get(), 5000), WAIT_OBJECT_0) << "a question that sees the bin full";

    PostMessageA(window, WM_COMMAND, IDM_EMPTY_RECYCLE_BIN, 0);
    HWND question = WaitForShellQuestion(can.Id());
    ASSERT_TRUE(question);
    PostMessageA(question, WM_COMMAND, IDYES, 0);
    ASSERT_TRUE(WaitUntil([] { return QueryRecycleBinTotals().itemCount == 0; }, 5000));
    EXPECT_TRUE(WaitUntil([&] { return !showsFull(window); }, 2000)) << "the emptied can shows at once";
    ASSERT_EQ(WaitForSingleObject(asking.get(), 0), WAIT_OBJECT_0) << "emptied while that question still ran";
    while (Answered(0)) {
        // Questions that ended before: not the ones watched below.
    }

    // That question's answer, then the fresh one: neither may show the full can.
    int answers = 0;
    bool fullShown = false;
    const DWORD start = GetTickCount();
    while (answers < 2 && GetTickCount() - start < 4 * kSlowAnswerMilliseconds) {
        if (Answered(0)) ++answers;
        fullShown = fullShown || showsFull(window);
        Sleep(10);
    }
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(fullShown) << "the stale answer brought the full can back";
    EXPECT_TRUE(can.Exit());
}
