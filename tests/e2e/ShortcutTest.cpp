// The Startup shortcut as the real program keeps it: written at the first start, put back when
// deleted by hand, removed when the setting is off (only when it starts this program), and usable
// from a folder of any name.
#include "res/resource.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"
#include "support/ShortcutFile.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

bool ShortcutExists() { return fs::exists(StartupShortcutFile()); }

// Starts the program once and ends it again, so that its set-up has run.
void RunOnce(PailwickProcess& can) {
    ASSERT_TRUE(can.Start());
    ASSERT_TRUE(can.WaitForWindow());
    ASSERT_TRUE(can.Exit());
}

class StartupShortcutAtStart : public testing::Test {
protected:
    void SetUp() override { fs::remove(StartupShortcutFile()); }
    void TearDown() override { fs::remove(StartupShortcutFile()); }
    Profile profile{"Pailwick"};
};

// Waits for a visible body window of the process; ends it through Exit.
bool WaitAndExit(HANDLE process) {
    const DWORD id = GetProcessId(process);
    HWND window = nullptr;
    if (!WaitUntil([&] { return (window = FindBodyWindow(id)) != nullptr; })) return false;
    PostMessageA(window, WM_COMMAND, IDM_EXIT, 0);
    return WaitForSingleObject(process, 10000) == WAIT_OBJECT_0;
}

}  // namespace

TEST_F(StartupShortcutAtStart, FirstStartWritesAShortcutToTheProgramInItsFolder) {
    PailwickProcess can;
    RunOnce(can);
    auto link = ReadShortcut(StartupShortcutFile());
    ASSERT_TRUE(link) << "no shortcut in the Startup folder";
    const fs::path program = fs::path(can.folder()) / "Pailwick.exe";
    EXPECT_EQ(link->target, program.wstring());
    EXPECT_EQ(link->workingDirectory, fs::path(can.folder()).wstring());
    EXPECT_EQ(link->description, L"Pailwick");
    EXPECT_EQ(link->showCommand, SW_SHOWNORMAL);
}

TEST_F(StartupShortcutAtStart, ShortcutDeletedByHandComesBackAndAnOwnOneIsKept) {
    PailwickProcess can;
    RunOnce(can);
    ASSERT_TRUE(ShortcutExists());
    fs::remove(StartupShortcutFile());
    RunOnce(can);
    EXPECT_TRUE(ShortcutExists());

    // While the setting is on, whatever stands under the name is left alone.
    fs::remove(StartupShortcutFile());
    { std::ofstream(fs::path(StartupShortcutFile())) << "kept"; }
    RunOnce(can);
    EXPECT_EQ(fs::file_size(StartupShortcutFile()), 4u);
}

TEST_F(StartupShortcutAtStart, SettingOffRemovesTheShortcutAtStart) {
    PailwickProcess can;
    RunOnce(can);
    ASSERT_TRUE(ShortcutExists());
    profile.SetInt("Status", "Startup", 0);
    RunOnce(can);
    EXPECT_FALSE(ShortcutExists());
    EXPECT_EQ(profile.Int("Status", "Startup"), 0u);
}

// With the setting off, a start deletes the shortcut only when it starts this very program: a second
// copy of the program, or anything else a user named so, keeps its shortcut.
TEST_F(StartupShortcutAtStart, SettingOffRemovesOnlyTheProgramsOwnShortcut) {
    PailwickProcess can;
    PailwickProcess secondCopy;
    const struct { const char* what; std::wstring target; bool kept; } cases[] = {
        {"this program's own", (fs::path(can.folder()) / "Pailwick.exe").wstring(), false},
        {"a second copy elsewhere", (fs::path(secondCopy.folder()) / "Pailwick.exe").wstring(), true},
        {"another program", L"C:\\windows\\notepad.exe", true},
    };
    profile.SetInt("Status", "Startup", 0);
    for (const auto& c : cases) {
        fs::remove(StartupShortcutFile());
        ASSERT_TRUE(WriteHandMadeShortcut(c.target)) << c.what;
        RunOnce(can);
        EXPECT_EQ(ShortcutExists(), c.kept) << c.what;
        if (c.kept) {
            EXPECT_EQ(ReadShortcut(StartupShortcutFile())->target, c.target) << c.what;
        }
    }
}

TEST_F(StartupShortcutAtStart, ProgramInAJapaneseFolderGetsAShortcutThatStartsIt) {
    // The tests run with a Western ANSI code page, which cannot spell this folder's name.
    const fs::path folder = fs::temp_directory_path() / (L"ごみ箱の缶-" + std::to_wstring(GetCurrentProcessId()));
    fs::create_directories(folder);
    const fs::path program = folder / L"Pailwick.exe";
    fs::copy_file(fs::path(BuildFolder()) / "Pailwick.exe", program);
    fs::copy(fs::path(BuildFolder()) / "icon", folder / "icon", fs::copy_options::recursive);

    std::wstring command = L"\"" + program.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                               &started));
    KernelHandle firstRun(started.hProcess);
    CloseHandle(started.hThread);
    ASSERT_TRUE(WaitAndExit(firstRun.get()));

    auto link = ReadShortcut(StartupShortcutFile());
    ASSERT_TRUE(link);
    EXPECT_EQ(link->target, program.wstring());
    EXPECT_EQ(link->workingDirectory, folder.wstring());

    // Wine's shell opens a shortcut by the 8-bit path it stores beside the item list, which
    // loses these characters; Windows follows the item list, so the test starts that.
    KernelHandle viaShortcut = StartShortcutTarget(StartupShortcutFile());
    ASSERT_TRUE(viaShortcut);
    EXPECT_TRUE(WaitAndExit(viaShortcut.get()));

    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
