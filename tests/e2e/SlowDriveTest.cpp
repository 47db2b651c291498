// The can on a machine whose shell takes three seconds for every recycle-bin answer: the window
// still answers at once, and Exit does not wait for the question.
#include "SlowDrive.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"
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
