// Emptying the recycle bin from the real body window, with the shell's own question answered.
#include "framework/WinApp.h"
#include "recyclebin/RecycleBinQuery.h"
#include "res/resource.h"
#include "support/BodyWindow.h"
#include "support/Pixels.h"
#include "support/Profile.h"
#include "support/ShellQuestion.h"
#include "support/TempFolder.h"
#include "support/Trash.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

namespace {

constexpr char kAppName[] = "PailwickEmptyTest";

}  // namespace

TEST(BodyEmpty, SoundOnlyWhenTheAnsweredQuestionLeftTheBinEmpty) {
    CWinApp app{kAppName};
    app.SetRegistryKey(PAILWICK_COMPANY);
    Profile profile{kAppName};
    TempFolder folder;
    // The full can is twice as wide as high, so the window's height tells which one shows.
    const std::string square = folder / "empty.png", wide = folder / "full.png";
    ASSERT_TRUE(WritePng(square, 64, 64, [](int, int) { return 0xFF3080C0u; }));
    ASSERT_TRUE(WritePng(wide, 128, 64, [](int, int) { return 0xFFC08030u; }));
    const std::string emptySound = folder.WriteFile("empty.wav");

    const struct { int answer; bool emptied; } cases[] = {{IDNO, false}, {IDYES, true}};
    for (const auto& c : cases) {
        profile.Clear();
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "Size", 64);
        profile.SetInt("Status", "Interval", 50);
        profile.SetString("Status", "Empty", square);
        profile.SetString("Status", "Full", wide);
        profile.SetString("Status", "EmptySound", emptySound);
        ASSERT_TRUE(EmptyTrash());
        ASSERT_TRUE(TrashFile(folder.WriteFile("letter.txt")));

        RecordedSounds sounds;
        BodyWindow body(app, sounds);
        ASSERT_TRUE(body.window());
        ASSERT_EQ(WindowHeight(body.window()), 32) << "the full can shows";
        PostMessageA(body.window(), WM_COMMAND, IDM_EMPTY_RECYCLE_BIN, 0);
        HWND question = WaitForShellQuestion(GetCurrentProcessId());
        EXPECT_TRUE(question) << "the shell asks before it empties";
        EXPECT_EQ(GetWindow(question, GW_OWNER), body.window()) << "the can owns the question";
        PostMessageA(question, WM_COMMAND, WPARAM(c.answer), 0);

        // The sound comes with the bin's first answer after the emptying, well within this; a
        // refusal is given as long to sound, which it must not.
        WaitUntil([&] { return !sounds.Played().empty(); }, c.emptied ? 10000 : 3000);
        EXPECT_EQ(QueryRecycleBinTotals().itemCount, c.emptied ? 0 : 1) << c.answer;
        const std::vector<std::wstring> heard{std::wstring(emptySound.begin(), emptySound.end())};
        EXPECT_EQ(sounds.Played(), c.emptied ? heard : std::vector<std::wstring>{}) << c.answer;
        // Twenty poll intervals later the picture has followed the bin, or stayed full.
        Sleep(1000);
        body.Send(WM_NULL);
        EXPECT_EQ(WindowHeight(body.window()), c.emptied ? 64 : 32) << c.answer;
    }
    EmptyTrash();
}

TEST(BodyEmpty, ExitWhileTheShellAsksAnswersItNo) {
    CWinApp app{kAppName};
    app.SetRegistryKey(PAILWICK_COMPANY);
    Profile profile{kAppName};
    profile.SetInt("Status", "Effect", 0);
    TempFolder folder;
    ASSERT_TRUE(EmptyTrash());
    ASSERT_TRUE(TrashFile(folder.WriteFile("letter.txt")));
    RecordedSounds sounds;
    BodyWindow body(app, sounds);
    ASSERT_TRUE(body.window());
    PostMessageA(body.window(), WM_COMMAND, IDM_EMPTY_RECYCLE_BIN, 0);
    HWND question = WaitForShellQuestion(GetCurrentProcessId());
    ASSERT_TRUE(question) << "the shell asks before it empties";

    body.Send(WM_COMMAND, IDM_EXIT);
    // Here the shell's thread outlives the can, as the program's end would not let it: it shows
    // whether its question was answered, and how.
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(question); }, 5000)) << "the question stayed open";
    // Answered here otherwise, so that a can whose own thread asks can still end.
    if (IsWindow(question)) PostMessageA(question, WM_COMMAND, IDNO, 0);
    EXPECT_EQ(QueryRecycleBinTotals().itemCount, 1) << "the shell emptied the bin";
    EmptyTrash();
}
