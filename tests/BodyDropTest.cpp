// Files dropped on the real body window: what goes to the trash, what goes for good, what is heard.
#include "framework/WinApp.h"
#include "recyclebin/RecycleBinQuery.h"
#include "res/resource.h"
#include "support/BodyWindow.h"
#include "support/Profile.h"
#include "support/TempFolder.h"
#include "support/Trash.h"
#include "support/Wait.h"
#include "shell/DropFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr char kAppName[] = "PailwickDropTest";

void WriteFile(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "x";
}

int TrashCount() { return QueryRecycleBinTotals().itemCount; }

// Holds keys down through SendInput, which GetAsyncKeyState sees, and lets them go at the end.
class HeldKeys {
public:
    explicit HeldKeys(std::vector<WORD> held) : keys(std::move(held)) {
        for (WORD key : keys) Press(key, 0);
    }
    ~HeldKeys() {
        for (WORD key : keys) Press(key, KEYEVENTF_KEYUP);
    }
    // Waits until every key reads as down.
    bool Down() const {
        return WaitUntil(
            [this] {
                for (WORD key : keys)
                    if ((GetAsyncKeyState(key) & 0x8000) == 0) return false;
                return true;
            },
            5000);
    }

private:
    static void Press(WORD key, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = flags;
        SendInput(1, &input, sizeof input);
    }
    std::vector<WORD> keys;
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

    // Starts the window, drops the names on it with the keys held and waits until the drop is handled.
    void Drop(const std::vector<fs::path>& items, const std::vector<WORD>& keys = {}) {
        std::vector<std::wstring> names;
        for (const fs::path& item : items) names.push_back(item.wstring());
        BodyWindow body(sounds);
        ASSERT_TRUE(body.window());
        // Pressed once the can is up, so that a window of the prefix takes them.
        HeldKeys held(keys);
        ASSERT_TRUE(held.Down()) << "the keys never read as down";
        body.Send(WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(names)));
    }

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

TEST_F(BodyDrop, ShiftDeletesForGoodAndOtherKeysStillRecycle) {
    // No right Shift here: Wine takes a right Shift from SendInput for the left one.
    const struct { const char* what; std::vector<WORD> keys; int sound; bool recycled; } cases[] = {
        {"no key", {}, 1, true},
        {"left Shift", {VK_LSHIFT}, 1, false},
        {"Control alone", {VK_LCONTROL}, 1, true},
        {"sounds off", {}, 0, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(EmptyTrash());
        profile.SetInt("Status", "Sound", DWORD(c.sound));
        const fs::path file = root / "drop.txt";
        WriteFile(file);
        const size_t heard = sounds.Played().size();
        Drop({file}, c.keys);
        EXPECT_FALSE(fs::exists(file)) << c.what;
        EXPECT_EQ(TrashCount(), c.recycled ? 1 : 0) << c.what;
        EXPECT_EQ(sounds.Played().size(), heard + size_t(c.sound)) << c.what << ": the sound plays after every drop, for good or not";
    }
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
    std::wstring whole = dropped.wstring();
    whole.append(2, L'\0');  // the name's terminator and the list's
    EXPECT_EQ(DroppedNameList(drop), whole);
    DragFinish(drop);

    Drop({dropped});
    EXPECT_TRUE(fs::exists(cut)) << "a file that was not dropped went";
}
