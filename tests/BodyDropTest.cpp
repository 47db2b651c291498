// Files dropped on the real body window: what goes to the trash, what goes for good, what is heard.
#include "framework/WinApp.h"
#include "recyclebin/RecycleBinQuery.h"
#include "res/resource.h"
#include "support/BodyWindow.h"
#include "support/DropFiles.h"
#include "support/HeldKeys.h"
#include "support/ProcessWindows.h"
#include "support/Profile.h"
#include "support/TempFolder.h"
#include "support/Trash.h"
#include "support/Wait.h"
#include "shell/DropFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr char kAppName[] = "PailwickDropTest";

void WriteFile(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "x";
}

int TrashCount() { return QueryRecycleBinTotals().itemCount; }

bool AllGone(const std::vector<fs::path>& items) {
    return std::none_of(items.begin(), items.end(), [](const fs::path& item) { return fs::exists(item); });
}

// A visible dialog of this process other than the can: the shell's question or message for a drop.
HWND FindShellWindow(HWND can) {
    return FindProcessWindow(GetCurrentProcessId(),
                             [can](HWND window) { return window != can && IsDialog(window) && IsWindowVisible(window); });
}

// The shell as a test holds it: each operation waits at the gate until the test opens it (and
// counts how many wait at once), then deletes the names, or refuses them as the shell refuses a
// name it may not delete.
class HeldShell : public FileOperation {
public:
    // The shell's code for a name it may not delete.
    static constexpr int kRefused = 0x78;

    struct Seen {
        std::vector<std::wstring> names;
        HWND owner = nullptr;
        FILEOP_FLAGS flags = 0;
    };

    enum Conduct { kRefusesAtOnce, kDeletesOnceOpened };
    explicit HeldShell(Conduct conduct) : refuses(conduct == kRefusesAtOnce), open(conduct == kRefusesAtOnce) {}

    int Run(SHFILEOPSTRUCTW& operation) const override {
        std::unique_lock<std::mutex> guard(lock);
        ++waiting;
        mostAtOnce = std::max(mostAtOnce, waiting);
        opened.wait(guard, [this] { return open; });
        --waiting;
        Seen seen;
        for (const wchar_t* name = operation.pFrom; *name; name += wcslen(name) + 1) seen.names.push_back(name);
        seen.owner = operation.hwnd;
        seen.flags = operation.fFlags;
        runs.push_back(seen);
        if (refuses) return kRefused;
        for (const std::wstring& name : seen.names) fs::remove_all(name);
        return 0;
    }

    void OpenGate() {
        std::lock_guard<std::mutex> guard(lock);
        open = true;
        opened.notify_all();
    }
    std::vector<Seen> Runs() const {
        std::lock_guard<std::mutex> guard(lock);
        return runs;
    }
    int MostAtOnce() const {
        std::lock_guard<std::mutex> guard(lock);
        return mostAtOnce;
    }

private:
    const bool refuses;
    mutable std::mutex lock;
    mutable std::condition_variable opened;
    bool open;
    mutable int waiting = 0;
    mutable int mostAtOnce = 0;
    mutable std::vector<Seen> runs;
};

class BodyDrop : public testing::Test {
protected:
    void SetUp() override {
        app.SetRegistryKey(PAILWICK_COMPANY);
        profile.SetInt("Status", "Effect", 0);
        profile.SetString("Status", "FullSound", dropSound);
        ASSERT_TRUE(EmptyTrash());
    }
    void TearDown() override { EmptyTrash(); }

    // What the shell asked during a drop.
    struct Questions {
        int count = 0;
        int ownedByCan = 0;
    };

    // Hands the drop to the window as the shell does, without waiting for it.
    static void PostDrop(const BodyWindow& body, const std::vector<fs::path>& items) {
        std::vector<std::wstring> names;
        for (const fs::path& item : items) names.push_back(item.wstring());
        PostMessageW(body.window(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(names)), 0);
    }

    // Starts the window, drops the names on it with the keys held and waits until the drop is
    // over: its sound heard, or with sounds off its items gone. Every question of the shell is
    // answered with `answer`, or with No when none was expected, so that no drop is left waiting.
    Questions Drop(const std::vector<fs::path>& items, const std::vector<WORD>& keys = {}, int answer = 0) {
        Questions questions;
        BodyWindow body(app, sounds);
        if (!body.window()) {
            ADD_FAILURE() << "the can did not come up";
            return questions;
        }
        // Pressed once the can is up, so that a window of the prefix takes them.
        HeldKeys held(keys);
        EXPECT_TRUE(held.Down()) << "the keys never read as down";
        const size_t heard = sounds.Played().size();
        PostDrop(body, items);
        HWND answered = nullptr;
        const bool over = WaitUntil(
            [&] {
                HWND question = FindShellWindow(body.window());
                if (question && question != answered) {
                    answered = question;
                    ++questions.count;
                    if (GetWindow(question, GW_OWNER) == body.window()) ++questions.ownedByCan;
                    PostMessageW(question, WM_COMMAND, answer ? answer : IDNO, 0);
                }
                return soundOn ? sounds.Played().size() > heard : AllGone(items);
            },
            30000);
        EXPECT_TRUE(over) << "the drop never ended";
        EXPECT_EQ(questions.count > 0, answer != 0) << (answer ? "the shell never asked" : "the shell asked");
        return questions;
    }

    bool soundOn = true;
    CWinApp app{kAppName};
    Profile profile{kAppName};
    TempFolder folder;
    const fs::path root{folder.path()};
    const std::string dropSound = folder.WriteFile("drop.wav");
    RecordedSounds sounds;
};

}  // namespace

TEST_F(BodyDrop, ThreeFilesGoToTheTrashWithOneSound) {
    const std::vector<fs::path> files{root / "a.txt", root / "b.txt", root / "c.txt"};
    for (const fs::path& file : files) WriteFile(file);
    Drop(files);
    for (const fs::path& file : files) EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_EQ(TrashCount(), 3);
    EXPECT_EQ(sounds.Played(), std::vector<std::wstring>{fs::path(dropSound).wstring()});
}

TEST_F(BodyDrop, FolderGoesWithItsContents) {
    WriteFile(root / "letters" / "one.txt");
    WriteFile(root / "letters" / "deeper" / "two.txt");
    Drop({root / "letters"});
    EXPECT_FALSE(fs::exists(root / "letters"));
    EXPECT_EQ(TrashCount(), 1);
}

TEST_F(BodyDrop, ShiftAsksBeforeDeletingForGoodAndOtherKeysStillRecycle) {
    // No right Shift here: Wine takes a right Shift from SendInput for the left one.
    const struct { const char* what; std::vector<WORD> keys; int sound; int answer; bool stays; bool recycled; } cases[] = {
        {"no key", {}, 1, 0, false, true},
        {"left Shift, answered Yes", {VK_LSHIFT}, 1, IDYES, false, false},
        {"left Shift, answered No", {VK_LSHIFT}, 1, IDNO, true, false},
        {"Control alone", {VK_LCONTROL}, 1, 0, false, true},
        {"sounds off", {}, 0, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(EmptyTrash());
        profile.SetInt("Status", "Sound", DWORD(c.sound));
        soundOn = c.sound != 0;
        const fs::path file = root / "drop.txt";
        WriteFile(file);
        const size_t heard = sounds.Played().size();
        const Questions questions = Drop({file}, c.keys, c.answer);
        EXPECT_EQ(questions.ownedByCan, questions.count) << "a question of the shell not owned by the can";
        EXPECT_EQ(fs::exists(file), c.stays);
        EXPECT_EQ(TrashCount(), c.recycled ? 1 : 0);
        EXPECT_EQ(sounds.Played().size(), heard + size_t(c.sound)) << "the sound plays after every drop, for good or not";
    }
}

TEST_F(BodyDrop, NameThatNoLongerExistsIsLeftOutAndTheRestGoToTheTrash) {
    const fs::path before = root / "before.txt", gone = root / "gone.txt", after = root / "after.txt",
                   bystander = root / "bystander.txt";
    for (const fs::path& file : {before, after, bystander}) WriteFile(file);
    Drop({before, gone, after});
    EXPECT_FALSE(fs::exists(before));
    EXPECT_FALSE(fs::exists(after)) << "a real file beside the missing name stayed";
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(fs::exists(bystander)) << "a file that was not dropped went";
    EXPECT_EQ(TrashCount(), 2);
    EXPECT_EQ(sounds.Played().size(), 1u);
}

TEST_F(BodyDrop, CanAnswersThroughoutADropOf2000Files) {
    // Generous for a loaded machine; the shell takes well over a second for these files.
    constexpr UINT kAnswerMilliseconds = 500;
    std::vector<fs::path> files;
    for (int i = 0; i < 2000; ++i) files.push_back(root / "many" / ("file" + std::to_string(i) + ".txt"));
    for (const fs::path& file : files) WriteFile(file);
    BodyWindow body(app, sounds);
    ASSERT_TRUE(body.window());
    PostDrop(body, files);
    int pings = 0, unanswered = 0;
    const bool over = WaitUntil(
        [&] {
            DWORD_PTR result = 0;
            ++pings;
            if (!SendMessageTimeoutW(body.window(), WM_NULL, 0, 0, SMTO_NORMAL, kAnswerMilliseconds, &result))
                ++unanswered;
            return !sounds.Played().empty();
        },
        120000);
    ASSERT_TRUE(over) << "the drop never ended";
    EXPECT_EQ(unanswered, 0) << "of " << pings << " pings during the drop";
    EXPECT_TRUE(AllGone(files));
    EXPECT_EQ(TrashCount(), 2000);
}

TEST_F(BodyDrop, ShellsRefusalShowsItsMessageAndStillEndsWithTheSound) {
    const fs::path file = root / "locked.txt";
    WriteFile(file);
    const auto refusing = std::make_shared<HeldShell>(HeldShell::kRefusesAtOnce);
    BodyWindow body(app, sounds, SystemDisplays(), refusing);
    ASSERT_TRUE(body.window());
    PostDrop(body, {file});
    ASSERT_TRUE(WaitUntil([&] { return !sounds.Played().empty(); })) << "no sound after the shell refused";
    const auto runs = refusing->Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].owner, body.window()) << "the shell's message is not owned by the can";
    EXPECT_EQ(runs[0].flags & (FOF_SILENT | FOF_NOERRORUI), 0) << "the shell's progress or messages were silenced";
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(sounds.Played().size(), 1u);
}

TEST_F(BodyDrop, DropsInARowRunOneAfterAnotherWhileTheCanAnswers) {
    const fs::path first = root / "first.txt", second = root / "second.txt";
    WriteFile(first);
    WriteFile(second);
    const auto slow = std::make_shared<HeldShell>(HeldShell::kDeletesOnceOpened);
    BodyWindow body(app, sounds, SystemDisplays(), slow);
    ASSERT_TRUE(body.window());
    PostDrop(body, {first});
    PostDrop(body, {second});
    // The shell holds the first drop: the can still answers, and nothing is heard yet.
    DWORD_PTR result = 0;
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(SendMessageTimeoutW(body.window(), WM_NULL, 0, 0, SMTO_NORMAL, 500, &result)) << "ping " << i;
    EXPECT_TRUE(sounds.Played().empty());
    slow->OpenGate();
    ASSERT_TRUE(WaitUntil([&] { return sounds.Played().size() == 2; })) << "not one sound for each drop";
    const auto runs = slow->Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].names, std::vector<std::wstring>{first.wstring()});
    EXPECT_EQ(runs[1].names, std::vector<std::wstring>{second.wstring()});
    EXPECT_EQ(slow->MostAtOnce(), 1) << "two drops ran at once";
    EXPECT_FALSE(fs::exists(first) || fs::exists(second));
}

TEST_F(BodyDrop, ExitWhileTheShellWorksEndsTheCanAndTheDropEndsAlone) {
    const fs::path file = root / "late.txt";
    WriteFile(file);
    const auto slow = std::make_shared<HeldShell>(HeldShell::kDeletesOnceOpened);
    auto body = std::make_unique<BodyWindow>(app, sounds, SystemDisplays(), slow);
    ASSERT_TRUE(body->window());
    PostDrop(*body, {file});
    ASSERT_TRUE(WaitUntil([&] { return slow->MostAtOnce() == 1; })) << "the shell never began";
    // On a thread of its own: an exit that waited for the shell would never end.
    std::atomic<bool> ended{false};
    std::thread leaving([&] {
        body.reset();
        ended = true;
    });
    const bool endedWhileTheShellWorked = WaitUntil([&] { return ended.load(); });
    slow->OpenGate();
    leaving.join();
    EXPECT_TRUE(endedWhileTheShellWorked) << "the exit waited for the shell";
    EXPECT_TRUE(WaitUntil([&] { return !fs::exists(file); })) << "the drop begun before the exit did not end";
    EXPECT_TRUE(WaitUntil([&] { return slow->Runs().size() == 1; }));
    EXPECT_TRUE(sounds.Played().empty()) << "a sound after the can had gone";
}

TEST_F(BodyDrop, NameOutsideTheCodePageTakesOnlyThatFile) {
    // In the ANSI code page the dropped name would read "twin_?.txt": a wildcard that also matches the twin.
    const fs::path dropped = root / L"twin_\u30B4.txt", twin = root / "twin_a.txt";
    WriteFile(dropped);
    WriteFile(twin);
    Drop({dropped});
    EXPECT_FALSE(fs::exists(dropped));
    EXPECT_TRUE(fs::exists(twin)) << "a file that was not dropped went too";
    EXPECT_EQ(TrashCount(), 1);
}

TEST(DroppedNames, WideAndAnsiDropsGiveEveryNameWholeInOrder) {
    const std::vector<std::wstring> wide{L"C:\\a\\one.txt", L"C:\\b\\two_\u30B4.txt", std::wstring(600, L'w')};
    HDROP drop = MakeDrop(wide);
    EXPECT_EQ(DroppedNames(drop), wide);
    DragFinish(drop);
    drop = MakeAnsiDrop({"C:\\a\\one.txt", std::string(600, 'n')});
    EXPECT_EQ(DroppedNames(drop), (std::vector<std::wstring>{L"C:\\a\\one.txt", std::wstring(600, L'n')}));
    DragFinish(drop);
}

TEST_F(BodyDrop, NameLongerThan520CharactersIsTakenWhole) {
    // A name cut to fit 520 characters would name the file `cut`, which was never dropped.
    fs::path deep = root;
    while (deep.wstring().size() < 400) deep /= std::wstring(60, L'd');
    const std::wstring stem = (deep / L"").wstring();
    const fs::path dropped = stem + std::wstring(200, L'x');
    const fs::path cut = dropped.wstring().substr(0, 519);
    WriteFile(dropped);
    WriteFile(cut);
    ASSERT_GT(dropped.wstring().size(), 520u);

    HDROP drop = MakeDrop({dropped.wstring()});
    EXPECT_EQ(DroppedNames(drop), std::vector<std::wstring>{dropped.wstring()});
    DragFinish(drop);

    Drop({dropped});
    EXPECT_TRUE(fs::exists(cut)) << "a file that was not dropped went";
    // The shell takes no name this long (Wine's crashes on it): the drop ends, the name stays.
    EXPECT_TRUE(fs::exists(dropped));
}

namespace {

// The shell's own recycling, held at a gate until the test opens it: a drop still with the shell.
class GatedShell : public FileOperation {
public:
    int Run(SHFILEOPSTRUCTW& operation) const override {
        {
            std::unique_lock<std::mutex> guard(lock);
            began = true;
            opened.wait(guard, [this] { return open; });
        }
        return SystemFileOperation()->Run(operation);
    }
    void OpenGate() {
        std::lock_guard<std::mutex> guard(lock);
        open = true;
        opened.notify_all();
    }
    bool Began() const {
        std::lock_guard<std::mutex> guard(lock);
        return began;
    }

private:
    mutable std::mutex lock;
    mutable std::condition_variable opened;
    mutable bool began = false;
    bool open = false;
};

}  // namespace

// A Put back chosen while the drop is still with the shell, or its items still being listed, is not
// lost: it waits for the drop and then returns it.
TEST_F(BodyDrop, PutBackChosenWhileTheDropIsStillWithTheShellReturnsItOnceDone) {
    const fs::path file = root / "hasty.txt";
    WriteFile(file);
    const auto gated = std::make_shared<GatedShell>();
    BodyWindow body(app, sounds, SystemDisplays(), gated);
    ASSERT_TRUE(body.window());
    PostDrop(body, {file});
    ASSERT_TRUE(WaitUntil([&] { return gated->Began(); })) << "the shell never began";
    body.Send(WM_COMMAND, IDM_PUT_BACK);
    gated->OpenGate();
    EXPECT_TRUE(WaitUntil([&] { return !sounds.Played().empty(); })) << "the drop never ended";
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(file); })) << "the Put back chosen during the drop was lost";
    EXPECT_TRUE(WaitUntil([] { return TrashCount() == 0; })) << TrashCount() << " items left in the bin";
}
