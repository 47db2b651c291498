// One real drop from outside: an X drag source lets go of a file over the can's own X window,
// and Wine hands it to the can as WM_DROPFILES.
#include "framework/Text.h"
#include "recyclebin/RecycleBinQuery.h"
#include "res/resource.h"
#include "support/HeldKeys.h"
#include "support/LinuxCommand.h"
#include "support/MenuReader.h"
#include "support/OwnedDialog.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"
#include "support/ShellQuestion.h"
#include "support/TempFolder.h"
#include "support/Trash.h"
#include "support/Wait.h"
#include "support/XdndSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& file, const std::string& content = "x") {
    std::ofstream(file, std::ios::binary) << content;
}

bool AllGone(const std::vector<fs::path>& files) {
    return std::none_of(files.begin(), files.end(), [](const fs::path& file) { return fs::exists(file); });
}

std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The can as the drop finds it: up, on top, with an X window of its own; its centre as a root point.
class XdndDrop : public testing::Test {
protected:
    void SetUp() override {
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "WindowLevel", 2);
        ASSERT_TRUE(EmptyTrash());
    }
    void TearDown() override { EmptyTrash(); }

    // Starts the can, with these variables in its environment, and finds where to drop on it.
    void StartCan(const Environment& environment = {}) {
        ASSERT_TRUE(can.Start(environment));
        window = can.WaitForWindow();
        ASSERT_TRUE(window);
        ASSERT_TRUE(GetPropA(window, "__wine_x11_whole_window")) << "the can has no X window of its own";
        RECT rect{};
        GetWindowRect(window, &rect);
        centre = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    // Drops the files on the can through X.
    void Drop(const std::vector<fs::path>& files) {
        std::vector<std::wstring> names;
        for (const fs::path& file : files) names.push_back(file.wstring());
        ASSERT_TRUE(StartXdndDrop(window, centre, names));
    }

    // The Put back line of the can's menu, as its outline writes it ("" when there is none).
    std::wstring PutBackLine() {
        MenuReader reader(window);
        if (!reader.Hooked()) return L"no hook";
        const std::wstring outline = reader.Open({kMenuClose});
        const size_t at = outline.find(L"&Put back ");
        return at == std::wstring::npos ? std::wstring() : outline.substr(at, outline.find(L'\n', at) - at);
    }
    // Waits until the menu offers to put back what it names; the menu reads the bin as the can last saw it.
    bool PutBackOffered(const std::wstring& what) {
        return WaitUntil([&] { return PutBackLine() == L"&Put back " + what + L" " + std::to_wstring(IDM_PUT_BACK); },
                         10000);
    }
    // The texts of the can's message box (its static texts and buttons), once one shows; "" when none
    // came within the time.
    std::wstring MessageText(DWORD milliseconds = 10000) {
        const HWND box = WaitForOwnedDialog(can.Id(), window, milliseconds);
        if (!box) return std::wstring();
        std::wstring text;
        EnumChildWindows(
            box,
            [](HWND child, LPARAM all) {
                wchar_t part[2048] = {};
                GetWindowTextW(child, part, 2048);
                *reinterpret_cast<std::wstring*>(all) += std::wstring(part) + L"\n";
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&text));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        WaitUntil([&] { return !IsWindow(box); });
        return text;
    }
    std::wstring PutBackGreyed() const { return L"&Put back " + std::to_wstring(IDM_PUT_BACK) + L" grayed"; }

    Profile profile{"Pailwick"};
    TempFolder folder;
    const fs::path root{folder.path()};
    PailwickProcess can;
    HWND window = nullptr;
    POINT centre{};
};

}  // namespace

TEST_F(XdndDrop, NameOutsideTheCodePageDroppedThroughXGoesToTheTrash) {
    const fs::path dropped = root / L"drop_\u30B4.txt", twin = root / "drop_a.txt";
    WriteFile(dropped);
    WriteFile(twin);
    ASSERT_NO_FATAL_FAILURE(StartCan());
    Drop({dropped});
    EXPECT_TRUE(WaitUntil([&] { return !fs::exists(dropped); })) << "the dropped file is still there";
    EXPECT_TRUE(fs::exists(twin)) << "a file that was not dropped went too";
    EXPECT_EQ(QueryRecycleBinTotals().itemCount, 1);
}

TEST_F(XdndDrop, NameMovedAwayBeforeTheDropIsLeftOutAndTheFileBesideItGoes) {
    // Named before the real file: the shell would stop at it before the real one.
    const fs::path gone = root / "moved_away.txt", real = root / "real.txt";
    WriteFile(real);
    ASSERT_NO_FATAL_FAILURE(StartCan());
    Drop({gone, real});
    EXPECT_TRUE(WaitUntil([&] { return !fs::exists(real); })) << "the real file beside the missing name stayed";
    EXPECT_EQ(QueryRecycleBinTotals().itemCount, 1);
}

TEST_F(XdndDrop, ExitWhileTheShellAsksAboutAShiftDropEndsTheProgramAndKeepsTheFile) {
    const fs::path file = root / "asked.txt";
    WriteFile(file);
    ASSERT_NO_FATAL_FAILURE(StartCan());
    HWND question = nullptr;
    {
        HeldKeys shift({VK_LSHIFT});
        ASSERT_TRUE(shift.Down());
        Drop({file});
        question = WaitForOwnedDialog(can.Id(), window);
    }
    ASSERT_TRUE(question) << "no question of the shell owned by the can before deleting for good";
    PostMessageA(window, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_TRUE(can.WaitForExit(3000)) << "the program did not end while the shell asked";
    EXPECT_TRUE(fs::exists(file)) << "deleted for good without the question answered";
    EXPECT_EQ(QueryRecycleBinTotals().itemCount, 0);
}

TEST_F(XdndDrop, WithNoBinToTakeItADropIsDeletedForGoodOnlyAfterTheShellWarns) {
    // Wine's recycle bin is the freedesktop trash below XDG_DATA_HOME: without that folder no name
    // can be recycled, as on a drive without a bin, and the shell deletes for good instead.
    const std::string noTrash = UnixPath((root / "no_data_home").wstring());
    ASSERT_FALSE(noTrash.empty());
    ASSERT_NO_FATAL_FAILURE(StartCan({{"XDG_DATA_HOME", noTrash}}));
    const struct { const char* what; int answer; bool stays; } cases[] = {
        {"answered No", IDNO, true},
        {"answered Yes", IDYES, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = root / "no_bin.txt";
        WriteFile(file);
        Drop({file});
        const HWND warning = WaitForOwnedDialog(can.Id(), window);
        ASSERT_TRUE(warning) << "no warning owned by the can; the file " << (fs::exists(file) ? "stayed" : "went for good") << (can.IsRunning() ? "" : "; the can has gone");
        PostMessageA(warning, WM_COMMAND, WPARAM(c.answer), 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(warning) && fs::exists(file) == c.stays; }));
        EXPECT_EQ(QueryRecycleBinTotals().itemCount, 0);
    }
}

// Put back from the menu, and with Ctrl+Z on the active can when a new file stands at one of the
// places: that item stays in the bin rather than go over the new file.
TEST_F(XdndDrop, PutBackReturnsWhatTheLastDropRecycledAndLeavesAnOlderItemOfTheSameName) {
    const fs::path first = root / "first.txt", second = root / "second.txt";
    // Yesterday's file of the same place, recycled by another program before the drop: the shell
    // shows deletions to the minute, so the time it was written tells the two apart.
    WriteFile(first, "older");
    fs::last_write_time(first, fs::last_write_time(first) - std::chrono::hours(24));
    ASSERT_TRUE(TrashFile(first.string()));
    ASSERT_NO_FATAL_FAILURE(StartCan());
    EXPECT_EQ(PutBackLine(), PutBackGreyed()) << "offered before any drop";
    const struct {
        const char* what;
        bool keys;
        bool secondTaken;
        int staying;  // items left in the bin
    } cases[] = {
        {"the menu's command", false, false, 1},
        {"Ctrl+Z, a new file at the second place", true, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(first, "first");
        WriteFile(second, "second");
        Drop({first, second});
        ASSERT_TRUE(WaitUntil([&] { return !fs::exists(first) && !fs::exists(second); })) << "the drop did not go";
        ASSERT_TRUE(PutBackOffered(L"2 items")) << PutBackLine();
        if (c.secondTaken) WriteFile(second, "new");
        if (c.keys) {
            SetForegroundWindow(window);
            ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; }));
            HeldKeys ctrlZ({VK_CONTROL, 'Z'});
            ASSERT_TRUE(ctrlZ.Down());
        } else {
            PostMessageA(window, WM_COMMAND, IDM_PUT_BACK, 0);
        }
        EXPECT_TRUE(WaitUntil([&] { return QueryRecycleBinTotals().itemCount == c.staying; }))
            << QueryRecycleBinTotals().itemCount << " items in the bin";
        EXPECT_EQ(Content(first), "first") << "the older item of the same name came back instead";
        EXPECT_EQ(Content(second), c.secondTaken ? "new" : "second");
        // Told once, naming what stayed and why; nothing when all came back.
        const std::wstring told = MessageText(c.secondTaken ? 10000 : 1000);
        if (c.secondTaken) {
            EXPECT_NE(told.find(L"1 of 2 items came back."), std::wstring::npos) << told;
            EXPECT_NE(told.find(L"second.txt: something else now stands at its place"), std::wstring::npos) << told;
            EXPECT_EQ(told.find(L"first.txt"), std::wstring::npos) << told;
        } else {
            EXPECT_EQ(told, L"") << "a message when everything came back";
        }
        EXPECT_EQ(PutBackLine(), PutBackGreyed()) << "offered again after putting back";
    }
}

// Another program recycled an older file of the same place and size just before the drop: every
// column the bin shows is alike for the two (Wine's times are to the minute, its sizes in KB), and
// only the bin's own name for each tells them apart.
TEST_F(XdndDrop, PutBackReturnsTheDroppedItemBesideAnOlderOneOfTheSamePlaceAndSize) {
    const fs::path file = root / "report.txt";
    ASSERT_NO_FATAL_FAILURE(StartCan());
    const struct {
        const char* what;
        int secondsEarlier;
    } cases[] = {
        {"recycled seconds before", 0},
        {"recycled a minute before", 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(EmptyTrash());
        WriteFile(file, "old");
        ASSERT_TRUE(TrashFile(file.string()));
        if (c.secondsEarlier) {
            ASSERT_TRUE(MoveDeletionBack("report.txt", c.secondsEarlier));
        }
        WriteFile(file, "new");
        Drop({file});
        ASSERT_TRUE(WaitUntil([&] { return !fs::exists(file); })) << "the drop did not go";
        ASSERT_TRUE(PutBackOffered(L"report.txt")) << PutBackLine();
        PostMessageA(window, WM_COMMAND, IDM_PUT_BACK, 0);
        EXPECT_TRUE(WaitUntil([&] { return fs::exists(file); })) << "nothing came back";
        EXPECT_EQ(Content(file), "new") << "the older item came back instead";
        EXPECT_EQ(QueryRecycleBinTotals().itemCount, 1) << "the older item did not stay in the bin";
        fs::remove(file);
    }
}

// After the bin was emptied, or with the place taken again, nothing is offered, and the command
// puts nothing back: not an item recycled later from the same place. An emptying that another
// program follows at once with a new item may come and go between two of the can's looks: the
// entry may then still be offered, but the command tells that the item has left the bin.
TEST_F(XdndDrop, PutBackIsGreyedAndDoesNothingAfterEmptyingOrAShiftDrop) {
    const fs::path file = root / "dropped.txt";
    ASSERT_NO_FATAL_FAILURE(StartCan());
    const struct {
        const char* what;
        std::function<void()> after;
        // What stands at the dropped file's place after the command: nothing, or this content.
        const char* standing = nullptr;
        bool mayStillOffer = false;
    } cases[] = {
        {"emptied through the can",
         [&] {
             PostMessageA(window, WM_COMMAND, IDM_EMPTY_RECYCLE_BIN, 0);
             const HWND question = WaitForShellQuestion(can.Id());
             ASSERT_TRUE(question) << "the shell did not ask before emptying";
             PostMessageA(question, WM_COMMAND, IDYES, 0);
             ASSERT_TRUE(WaitUntil([] { return QueryRecycleBinTotals().itemCount == 0; }));
             // Recycled later from the same place, by another program.
             WriteFile(file, "later");
             ASSERT_TRUE(TrashFile(file.string()));
         }},
        // Another program empties the bin and at once recycles a file of the same place and size: the
        // trash gives it the dropped item's own name again, in the same minute.
        {"emptied by another program, the same name recycled at once",
         [&] {
             ASSERT_TRUE(EmptyTrash());
             WriteFile(file, "x");
             ASSERT_TRUE(TrashFile(file.string()));
         },
         nullptr, true},
        // As when the user restores it from the bin's own window, or makes a new one there.
        {"a file standing at its place again", [&] { WriteFile(file, "by hand"); }, "by hand"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(file);
        Drop({file});
        ASSERT_TRUE(WaitUntil([&] { return !fs::exists(file); }));
        ASSERT_TRUE(PutBackOffered(L"dropped.txt")) << PutBackLine();
        ASSERT_NO_FATAL_FAILURE(c.after());
        const bool greyed = WaitUntil([&] { return PutBackLine() == PutBackGreyed(); }, c.mayStillOffer ? 1000 : 5000);
        EXPECT_TRUE(greyed || c.mayStillOffer) << PutBackLine();
        PostMessageA(window, WM_COMMAND, IDM_PUT_BACK, 0);
        // The can's answer to a message sent after the command: the command has run by then.
        SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_BLOCK, 5000, nullptr);
        if (!greyed) {
            const std::wstring told = MessageText();
            EXPECT_NE(told.find(L"dropped.txt: it is no longer in the Recycle Bin."), std::wstring::npos) << told;
        }
        if (c.standing) {
            PumpMessages(2000);
            EXPECT_EQ(Content(file), c.standing) << "put back over what stands there";
            fs::remove(file);
        } else {
            EXPECT_FALSE(WaitUntil([&] { return fs::exists(file); }, 2000)) << "put back all the same";
        }
        EXPECT_EQ(QueryRecycleBinTotals().itemCount, 1);
        ASSERT_TRUE(EmptyTrash());
    }
}

// Each Put back returns the drop before the last one it returned, its menu entry naming what comes
// next; a drop for good is not among them; the drops are kept across a restart; an item whose folder has gone comes back into it made
// again; emptying the bin leaves nothing to put back.
// The end of the session saves the settings twice, as it comes and once more as the window goes:
// what Put back can return survives both.
TEST_F(XdndDrop, TheEndOfTheSessionKeepsWhatPutBackCanReturn) {
    const fs::path file = root / "kept.txt";
    ASSERT_NO_FATAL_FAILURE(StartCan());
    WriteFile(file, "kept");
    Drop({file});
    ASSERT_TRUE(WaitUntil([&] { return !fs::exists(file); }));
    ASSERT_TRUE(PutBackOffered(L"kept.txt")) << PutBackLine();
    SendMessageA(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    ASSERT_TRUE(can.WaitForExit());
    ASSERT_NO_FATAL_FAILURE(StartCan());
    EXPECT_TRUE(PutBackOffered(L"kept.txt")) << PutBackLine();
}

TEST_F(XdndDrop, PutBackGoesBackDropByDropAcrossARestartAndMakesAGoneFolderAgain) {
    const fs::path a = root / "a.txt", b1 = root / "b1.txt", b2 = root / "b2.txt", c = root / "gone" / "c.txt",
                   shifted = root / "shifted.txt";
    ASSERT_NO_FATAL_FAILURE(StartCan());
    fs::create_directories(c.parent_path());
    for (const fs::path& file : {a, b1, b2, c}) WriteFile(file, file.filename().string());
    const std::vector<std::vector<fs::path>> drops{{a}, {b1, b2}, {c}};
    for (const auto& drop : drops) {
        Drop(drop);
        ASSERT_TRUE(WaitUntil([&] { return AllGone(drop); })) << "a drop did not go";
    }
    fs::remove(c.parent_path());
    ASSERT_TRUE(PutBackOffered(L"c.txt")) << PutBackLine();
    WriteFile(shifted);
    {
        HeldKeys shift({VK_LSHIFT});
        ASSERT_TRUE(shift.Down());
        Drop({shifted});
        const HWND question = WaitForOwnedDialog(can.Id(), window);
        ASSERT_TRUE(question) << "the shell did not ask before deleting for good";
        PostMessageA(question, WM_COMMAND, IDYES, 0);
    }
    ASSERT_TRUE(WaitUntil([&] { return !fs::exists(shifted); }));
    ASSERT_TRUE(PutBackOffered(L"c.txt")) << PutBackLine();
    ASSERT_TRUE(can.Exit());
    ASSERT_NO_FATAL_FAILURE(StartCan());
    const struct {
        const char* offered;
        std::vector<fs::path> back;
    } steps[] = {
        {"c.txt", {c}},
        {"2 items", {b1, b2}},
        {"a.txt", {a}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.offered);
        ASSERT_TRUE(PutBackOffered(Widen(step.offered))) << PutBackLine();
        PostMessageA(window, WM_COMMAND, IDM_PUT_BACK, 0);
        for (const fs::path& file : step.back) {
            EXPECT_TRUE(WaitUntil([&] { return fs::exists(file); })) << file << " did not come back";
            EXPECT_EQ(Content(file), file.filename().string());
        }
    }
    EXPECT_EQ(MessageText(1000), L"") << "a message when everything came back";
    EXPECT_EQ(QueryRecycleBinTotals().itemCount, 0);
    EXPECT_TRUE(WaitUntil([&] { return PutBackLine() == PutBackGreyed(); })) << PutBackLine();

    // Two drops, then the bin emptied by another program: nothing is offered, before or after a restart.
    for (const fs::path& file : {a, b1}) {
        Drop({file});
        ASSERT_TRUE(WaitUntil([&] { return !fs::exists(file); }));
    }
    ASSERT_TRUE(PutBackOffered(L"b1.txt")) << PutBackLine();
    ASSERT_TRUE(EmptyTrash());
    EXPECT_TRUE(WaitUntil([&] { return PutBackLine() == PutBackGreyed(); })) << PutBackLine();
    ASSERT_TRUE(can.Exit());
    ASSERT_NO_FATAL_FAILURE(StartCan());
    WriteFile(b2);
    ASSERT_TRUE(TrashFile(b2.string()));
    PumpMessages(1000);
    EXPECT_EQ(PutBackLine(), PutBackGreyed()) << "a drop the emptying took is offered after a restart";
}

// A Put back of 500 items runs off the can's thread: pinged every 10 ms it answers each within
// 100 ms. An Exit in the middle of the next one, or in the middle of a drop, ends the can within
// 3 s, and every item is then either at its place or in the bin, with nothing in the bin that has
// lost its file.
TEST_F(XdndDrop, PutBackOf500ItemsKeepsTheCanAnsweringAndAnExitInTheMiddleLosesNothing) {
    constexpr int kItems = 500;
    constexpr DWORD kAnswerBound = 100;
    std::vector<fs::path> files;
    fs::create_directories(root / "many");
    for (int i = 0; i < kItems; ++i) files.push_back(root / "many" / ("item" + std::to_string(i) + ".txt"));
    const auto back = [&files] {
        return int(std::count_if(files.begin(), files.end(), [](const fs::path& file) { return fs::exists(file); }));
    };
    const auto dropAll = [&] {
        for (const fs::path& file : files)
            if (!fs::exists(file)) WriteFile(file);
        Drop(files);
        ASSERT_TRUE(WaitUntil([&] { return back() == 0; }, 60000)) << back() << " files stayed";
        ASSERT_TRUE(PutBackOffered(L"500 items")) << PutBackLine();
    };
    ASSERT_NO_FATAL_FAILURE(StartCan());
    ASSERT_NO_FATAL_FAILURE(dropAll());
    PostMessageA(window, WM_COMMAND, IDM_PUT_BACK, 0);
    DWORD slowest = 0;
    int pings = 0;
    const DWORD began = GetTickCount();
    const bool allBack = WaitUntil(
        [&] {
            const DWORD sent = GetTickCount();
            DWORD_PTR result = 0;
            SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
            slowest = std::max(slowest, GetTickCount() - sent);
            ++pings;
            Sleep(10);
            return back() == kItems;
        },
        120000);
    EXPECT_TRUE(allBack) << back() << " of " << kItems << " came back";
    EXPECT_LE(slowest, kAnswerBound) << "the slowest of " << pings << " answers during the put-back ("
                                     << GetTickCount() - began << " ms)";
    EXPECT_EQ(MessageText(1000), L"") << "a message when everything came back";
    // The shell removes each item's record after its file has come back. Asked meanwhile, the
    // shell's question would open the records and keep Wine from removing them.
    EXPECT_TRUE(WaitUntil([] { return TrashRecords().empty(); }))
        << TrashRecordsWithoutFile().size() << " records left in the bin without their file, of " << TrashRecords().size()
        << ": " << (TrashRecords().empty() ? "" : TrashRecords()[0]);

    ASSERT_NO_FATAL_FAILURE(dropAll());
    PostMessageA(window, WM_COMMAND, IDM_PUT_BACK, 0);
    ASSERT_TRUE(WaitUntil([&] { return back() > 0; }, 60000)) << "the put-back never began";
    const DWORD exitAsked = GetTickCount();
    PostMessageA(window, WM_COMMAND, IDM_EXIT, 0);
    const bool ended = can.WaitForExit(3000);
    const DWORD exitTook = GetTickCount() - exitAsked;
    EXPECT_TRUE(ended) << "the can did not end within 3 s of the Exit; " << back() << " were back by then";
    ASSERT_TRUE(can.WaitForExit());
    PumpMessages(500);
    EXPECT_EQ(back() + QueryRecycleBinTotals().itemCount, kItems)
        << back() << " back, " << QueryRecycleBinTotals().itemCount << " in the bin, after an exit of " << exitTook << " ms";
    EXPECT_EQ(TrashRecordsWithoutFile(), std::vector<std::string>()) << "records left in the bin without their file";

    // In the middle of a drop.
    ASSERT_TRUE(EmptyTrash());
    for (const fs::path& file : files)
        if (!fs::exists(file)) WriteFile(file);
    ASSERT_NO_FATAL_FAILURE(StartCan());
    Drop(files);
    ASSERT_TRUE(WaitUntil([&] { return back() < kItems; }, 60000)) << "the drop never began";
    const DWORD dropExitAsked = GetTickCount();
    PostMessageA(window, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_TRUE(can.WaitForExit(3000)) << "the can did not end within 3 s of the Exit";
    ASSERT_TRUE(can.WaitForExit());
    EXPECT_EQ(back() + QueryRecycleBinTotals().itemCount, kItems)
        << back() << " in place, " << QueryRecycleBinTotals().itemCount << " in the bin, after an exit of "
        << GetTickCount() - dropExitAsked << " ms";
    EXPECT_EQ(TrashRecordsWithoutFile(), std::vector<std::string>()) << "records left in the bin without their file";
}
