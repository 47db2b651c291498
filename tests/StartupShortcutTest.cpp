// The Startup shortcut, written into the real Startup folder and read back through the shell link.
#include "framework/ComInitialization.h"
#include "shell/ShellLink.h"
#include "shell/StartupShortcut.h"
#include "support/ShortcutFile.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <fstream>
#include <filesystem>

namespace {

// Tests that need the Startup entry work on the real per-user folder, so the fixture deletes the
// program's link before and after each of them. They switch the entry through SetStartupShortcut
// or BringStartupShortcutInLine, then judge what is on disk: whether the link exists, its raw
// bytes, or its fields as ReadShortcut returns them. The shell link test keeps to a temporary
// folder of its own, and the last test checks a plain string rule without touching the disk.
std::wstring ThisProgram() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

// Each test starts and ends without a shortcut in the Startup folder.
class StartupShortcut : public testing::Test {
protected:
    // Deleting a file that is not there merely fails, and the result is ignored, so a clean folder
    // and a leftover link are handled alike.
    void SetUp() override { DeleteFileW(StartupShortcutPath().c_str()); }
    void TearDown() override { DeleteFileW(StartupShortcutPath().c_str()); }
};

}  // namespace

TEST_F(StartupShortcut, PathLiesInTheShellsStartupFolder) {
    wchar_t folder[MAX_PATH] = {};
    // FALSE asks for the path without creating the folder.
    ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, folder, CSIDL_STARTUP, FALSE));
    EXPECT_EQ(StartupShortcutPath(), std::wstring(folder) + L"\\Pailwick.lnk");
}

TEST_F(StartupShortcut, CreatedShortcutStartsThisProgramInItsFolder) {
    SetStartupShortcut(1);
    ASSERT_TRUE(StartupShortcutExists());
    auto link = ReadShortcut(StartupShortcutPath());
    ASSERT_TRUE(link);
    const std::wstring program = ThisProgram();
    EXPECT_EQ(link->target, program);
    // Everything before the last backslash, without the backslash itself: C:\T\a.exe gives C:\T.
    EXPECT_EQ(link->workingDirectory, program.substr(0, program.rfind(L'\\')));
    EXPECT_EQ(link->description, L"Pailwick");
    EXPECT_EQ(link->arguments, L"");
    // With no icon path and index 0, the shell shows the target's own icon.
    EXPECT_EQ(link->iconPath, L"");
    EXPECT_EQ(link->iconIndex, 0);
    EXPECT_EQ(link->showCommand, SW_SHOWNORMAL);

    SetStartupShortcut(0);
    EXPECT_FALSE(StartupShortcutExists());
}

TEST_F(StartupShortcut, BringingInLineWritesOrDeletesOnlyWhenTheSettingDisagrees) {
    // A stand-in file under the shortcut's name shows whether an existing entry was touched; with
    // the setting off it is not this program's shortcut, so it stays.
    const struct { int startup; bool existsBefore; bool existsAfter; bool standInKept; } cases[] = {
        {1, false, true, false}, {1, true, true, true}, {0, true, true, true}, {0, false, false, false},
        {7, false, true, false},  // any non-zero value means on
    };
    const std::wstring path = StartupShortcutPath();
    for (const auto& c : cases) {
        DeleteFileW(path.c_str());
        if (c.existsBefore) std::ofstream(std::filesystem::path(path), std::ios::binary) << "stand-in";
        BringStartupShortcutInLine(c.startup);
        EXPECT_EQ(StartupShortcutExists(), c.existsAfter) << c.startup << " " << c.existsBefore;
        if (c.existsAfter) {
            std::ifstream file(std::filesystem::path(path), std::ios::binary);
            std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            EXPECT_EQ(content == "stand-in", c.standInKept) << c.startup << " " << c.existsBefore;
        }
    }
}

// Off, the shortcut goes only when it starts this very program, whatever the case of its path.
TEST_F(StartupShortcut, SettingOffDeletesOnlyAShortcutToThisProgram) {
    std::wstring upper = ThisProgram();
    CharUpperBuffW(upper.data(), DWORD(upper.size()));
    const struct { const char* what; std::wstring target; bool kept; } cases[] = {
        {"this program", ThisProgram(), false},
        {"this program, in capitals", upper, false},
        {"another program", L"C:\\windows\\notepad.exe", true},
    };
    for (const auto& c : cases) {
        DeleteFileW(StartupShortcutPath().c_str());
        ASSERT_TRUE(WriteHandMadeShortcut(c.target)) << c.what;
        BringStartupShortcutInLine(0);
        EXPECT_EQ(StartupShortcutExists(), c.kept) << c.what;
    }
}

TEST_F(StartupShortcut, MissingStartupFolderIsCreatedWhenItsPathIsAskedFor) {
    wchar_t folder[MAX_PATH] = {};
    ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, folder, CSIDL_STARTUP, FALSE));
    std::error_code ignored;
    // Removes the folder with all its contents. This overload reports errors instead of throwing,
    // and the assertion below stops the test if anything is left.
    std::filesystem::remove_all(folder, ignored);
    ASSERT_FALSE(std::filesystem::exists(folder));
    SetStartupShortcut(1);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(StartupShortcutExists());
}

TEST(ShellLink, KeepsPathsTheAnsiCodePageCannotSpell) {
    // Japanese folder names on a system whose ANSI code page is Western.
    const std::wstring folder = std::filesystem::temp_directory_path().wstring() + L"ごみ箱の置き場";
    std::filesystem::create_directories(folder);
    const std::wstring target = folder + L"\\缶.exe", linkPath = folder + L"\\缶.lnk";
    {
        // The block ends this object's life before the link is read back, so ReadShortcut cannot
        // lean on it.
        ComInitialization com;
        ASSERT_HRESULT_SUCCEEDED(com.Result());
        ASSERT_HRESULT_SUCCEEDED(
            CreateShortcut(linkPath.c_str(), target.c_str(), L"説明", L"/x", folder.c_str(), target.c_str(), 3, SW_SHOWMAXIMIZED));
    }
    auto link = ReadShortcut(linkPath);
    // Cleaning up comes before the assertion, which would leave the test at once on failure and
    // keep the folder behind.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->target, target);
    EXPECT_EQ(link->workingDirectory, folder);
    EXPECT_EQ(link->description, L"説明");
    EXPECT_EQ(link->arguments, L"/x");
    EXPECT_EQ(link->iconPath, target);
    // Index 3 and the maximized state differ from the defaults of 0 and normal, so a field that
    // was not stored would show.
    EXPECT_EQ(link->iconIndex, 3);
    EXPECT_EQ(link->showCommand, SW_SHOWMAXIMIZED);
}
