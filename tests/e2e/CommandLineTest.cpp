// The program's switches, given to the real Pailwick.exe as a script gives them: /exit ends the
// running can of its name with its settings saved, /remove takes away what the program left
// without a question, /? and an unknown switch show the list of switches and start nothing; each
// ends with its exit code.
#include "support/CommandRun.h"
#include "support/HiddenStandardIcon.h"
#include "support/PailwickProcess.h"
#include "support/ProcessWindows.h"
#include "support/Profile.h"
#include "support/ShortcutFile.h"
#include "support/Wait.h"

#include "res/resource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

const std::string kCompanyKey = std::string("Software\\") + PAILWICK_COMPANY;

// What the program answers: 0 done, 1 a running can did not end in time, 2 an unknown switch.
constexpr DWORD kDone = 0, kCanStillRuns = 1, kUnknownSwitch = 2;
// The program gives a can 10 s to end; beyond that a switch has hung.
constexpr DWORD kSwitchEndsWithin = 25000;
// A switch that finds no can has nothing to wait for: well below the 10 s a can is given.
constexpr DWORD kAtOnce = 5000;

std::optional<DWORD> RunSwitch(const PailwickProcess& program, const std::wstring& switches,
                               DWORD within = kSwitchEndsWithin) {
    CommandRun run(L"\"" + program.ProgramPath() + L"\" " + switches, program.installFolder().c_str());
    if (!run.Started()) return std::nullopt;
    return run.WaitForExitCode(within);
}

bool LockHeld(const std::string& name) {
    HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, ("Orvo's " + name).c_str());
    if (!mutex) return false;
    CloseHandle(mutex);
    return true;
}

std::wstring TextOf(HWND window) {
    wchar_t text[2048] = {};
    GetWindowTextW(window, text, 2048);
    return text;
}

// The static control that holds a message box's text.
constexpr int kMessageBoxText = 0xFFFF;

void StartQuietly(PailwickProcess& can, const Profile& profile) {
    profile.SetInt("Status", "Effect", 0);
    profile.SetInt("Status", "Startup", 0);
    ASSERT_TRUE(can.StartAndWaitForWindow()) << "the can never came";
}

}  // namespace

TEST(CommandLine, ExitEndsTheRunningCanOfItsNameSavedAndReturnsAtOnceWhenNoneRuns) {
    const Profile profile("Pailwick");
    const Profile neighbourProfile("PailwickNeighbour");
    PailwickProcess can;
    PailwickProcess neighbour("PailwickNeighbour");
    StartQuietly(can, profile);
    StartQuietly(neighbour, neighbourProfile);
    ASSERT_FALSE(profile.Int("Status", "Alpha")) << "the settings were saved before the can ended";

    EXPECT_EQ(RunSwitch(can, L"/exit"), kDone);
    EXPECT_TRUE(can.WaitForExit(0)) << "/exit returned while its can still ran";
    EXPECT_EQ(can.ExitCode(), 0u);
    EXPECT_TRUE(profile.Int("Status", "Alpha")) << "the can ended without saving its settings";
    EXPECT_TRUE(neighbour.IsRunning()) << "a can of another name was ended";

    // None of its name runs now (the neighbour's lock is another name's), in any case of the switch.
    for (const wchar_t* again : {L"/exit", L"-EXIT"}) {
        SCOPED_TRACE(again);
        EXPECT_EQ(RunSwitch(can, again, kAtOnce), kDone);
    }
    EXPECT_TRUE(neighbour.IsRunning());
    ASSERT_TRUE(neighbour.Exit());
}

TEST(CommandLine, ExitReportsACanThatDoesNotEndInTime) {
    // The lock of a can that never answers: held, with no window to ask.
    KernelHandle hung(CreateMutexA(nullptr, TRUE, "Orvo's Pailwick"));
    ASSERT_TRUE(hung);
    PailwickProcess program;
    for (const wchar_t* command : {L"/exit", L"/remove"}) {
        SCOPED_TRACE(command);
        const Profile profile("Pailwick");
        profile.SetInt("Status", "Size", 64);
        EXPECT_EQ(RunSwitch(program, command), kCanStillRuns);
        EXPECT_EQ(profile.Int("Status", "Size"), 64u) << "removed while a can still ran";
    }
}

TEST(CommandLine, RemoveEndsTheCanAndTakesAwayWhatTheProgramLeft) {
    const struct {
        const char* what;
        bool running;
        DWORD hideTrashCan;
        // The shell's record of the hidden standard icon before, and what the removal leaves.
        std::optional<DWORD> iconBefore, iconAfter;
    } cases[] = {
        {"a running can that hid the icon", true, 1, std::nullopt, std::nullopt},
        // What the settings' OK leaves when the icon was never hidden: 0 and no record mean the same.
        {"no can running, the icon shown by the settings' OK", false, 0, 0, std::nullopt},
        {"the icon hidden some other way", false, 0, 1, 1},
        {"no record at all", true, 0, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RegDeleteTreeA(HKEY_CURRENT_USER, kCompanyKey.c_str());
        fs::remove(StartupShortcutFile());
        SetHiddenStandardIcon(c.iconBefore);
        Profile profile("Pailwick");
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "HideTrashCan", c.hideTrashCan);
        profile.SetInt("Status", "Startup", 1);
        PailwickProcess program;
        // A first start writes the Startup shortcut and, when the setting says so, hides the icon.
        ASSERT_TRUE(program.StartAndWaitForWindow());
        ASSERT_TRUE(WaitUntil([&] {
            return fs::exists(StartupShortcutFile()) && (!c.hideTrashCan || HiddenStandardIcon() == 1u);
        }));
        if (!c.running) {
            ASSERT_TRUE(program.Exit());
        }

        EXPECT_EQ(RunSwitch(program, L"/remove"), kDone);
        EXPECT_TRUE(program.WaitForExit(0)) << "/remove returned while its can still ran";
        EXPECT_FALSE(fs::exists(StartupShortcutFile()));
        EXPECT_EQ(HiddenStandardIcon(), c.iconAfter);
        EXPECT_FALSE(UserKeyExists(kCompanyKey + "\\Pailwick")) << "settings are left or were written back";
        EXPECT_FALSE(UserKeyExists(kCompanyKey)) << "the company's key stays with nothing in it";
    }
    SetHiddenStandardIcon(std::nullopt);
}

TEST(CommandLine, HelpAndUnknownSwitchesListTheSwitchesAndStartNothing) {
    const struct {
        const wchar_t* switches;
        DWORD exitCode;
    } cases[] = {
        {L"/?", kDone},
        {L"/exti", kUnknownSwitch},
        {L"exit", kUnknownSwitch},
        {L"/exit /remove", kUnknownSwitch},
    };
    PailwickProcess program;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switches);
        const Profile profile("Pailwick");
        CommandRun run(L"\"" + program.ProgramPath() + L"\" " + c.switches, program.installFolder().c_str());
        ASSERT_TRUE(run.Started());
        const HWND box = WaitForProcessWindow(run.Id(), [](HWND window) { return IsDialog(window) && IsWindowVisible(window); });
        ASSERT_TRUE(box) << "no list of switches came";
        EXPECT_EQ(TextOf(box), L"Pailwick");
        const std::wstring text = TextOf(GetDlgItem(box, kMessageBoxText));
        for (const wchar_t* named : {L"/exit", L"/remove", L"/?", L"Exit codes"})
            EXPECT_NE(text.find(named), std::wstring::npos) << named << " is not listed:\n" << text;
        EXPECT_FALSE(FindBodyWindow(run.Id())) << "a can started";
        EXPECT_FALSE(LockHeld("Pailwick")) << "the switch took the single-instance lock";
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(run.WaitForExitCode(), c.exitCode);
        EXPECT_TRUE(profile.Names("Status").empty()) << "the switch wrote settings";
    }
}

TEST(CommandLine, FirstStartSetsOnlyWhatTheUserHasNoValueOfAndReadiesTheStartupShortcut) {
    const struct {
        const char* what;
        std::optional<DWORD> userStartup;
        const wchar_t* switches;
        std::optional<DWORD> startup, hideTrashCan;
        bool shortcut;
    } cases[] = {
        {"both given to a fresh profile", std::nullopt, L"/firststart Startup=0 HideTrashCan=1", 0, 1, false},
        {"a user's own value stays", 0, L"/firststart Startup=1 HideTrashCan=", 0, std::nullopt, false},
        // Starting with Windows is on by default: the shortcut is what starts the can at sign-in.
        {"nothing given", std::nullopt, L"/firststart Startup= HideTrashCan=", std::nullopt, std::nullopt, true},
    };
    PailwickProcess program;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(StartupShortcutFile());
        const Profile profile("Pailwick");
        if (c.userStartup) profile.SetInt("Status", "Startup", *c.userStartup);
        EXPECT_EQ(RunSwitch(program, c.switches), kDone);
        EXPECT_EQ(profile.Int("Status", "Startup"), c.startup);
        EXPECT_EQ(profile.Int("Status", "HideTrashCan"), c.hideTrashCan);
        EXPECT_EQ(fs::exists(StartupShortcutFile()), c.shortcut);
        if (c.shortcut) {
            EXPECT_EQ(ReadShortcut(StartupShortcutFile())->target, program.ProgramPath());
        }
        EXPECT_FALSE(LockHeld("Pailwick")) << "the switch started a can";
    }
    fs::remove(StartupShortcutFile());
}
