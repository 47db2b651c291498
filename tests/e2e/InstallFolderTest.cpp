// The can installed where this Western system's code page (1252) cannot spell the folder, or the
// program's own name: it still finds its pictures, its sound and its language files there, and
// keeps its settings under its own name.
#include "ListeningSound.h"
#include "res/resource.h"
#include "support/CanFace.h"
#include "support/Framebuffer.h"
#include "support/MenuReader.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"
#include "support/ShellQuestion.h"
#include "support/TempFolder.h"
#include "support/Trash.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

constexpr char kListeningProgram[] = "tests\\listening_pailwick.exe";
constexpr int kSize = 128;
constexpr LONG kLeft = 300, kTop = 200;

// The sounds the listening program wrote down, one line each.
std::wstring HeardSounds(const std::wstring& folder) {
    std::ifstream file(std::filesystem::path(folder) / kHeardSoundsFile, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
}

}  // namespace

TEST(InstallFolder, InAnyScriptTheCanShowsPlaysAndSpeaksFromIt) {
    ASSERT_EQ(GetACP(), 1252u) << "the test must run on a Western system";
    Framebuffer screen;
    ASSERT_TRUE(screen.Open()) << "no framebuffer: run the tests with scripts/test.sh";
    const CanPixel face = OpaqueCanPixel(kSize);
    const struct {
        const wchar_t* folder;  // below the test's own
        const wchar_t* name;    // of the program file, and so of its settings
    } cases[] = {
        {L"ゴミ箱\\Pailwick", L"Pailwick"},
        {L"ゴミ箱", L"ゴミ箱"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::wstring(c.folder) + L"\\" + c.name + L".exe");
        ASSERT_TRUE(EmptyTrash());
        TempFolder thrown;
        int held = 0;
        FillTrash(thrown, held, 2);
        const Profile profile{std::wstring(c.name)};
        profile.SetString("Status", "Language", "japanese");
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "Startup", 0);
        profile.SetInt("Status", "WindowLevel", 2);
        profile.SetInt("Status", "Size", kSize);
        profile.SetInt("Status", "Sound", 1);
        profile.SetInt("Position", "left", kLeft);
        profile.SetInt("Position", "top", kTop);
        PailwickProcess can(c.name, c.folder, kListeningProgram);
        const HWND body = can.StartAndWaitForWindow();
        ASSERT_TRUE(body) << "the can never came";

        // Its language files listed and the chosen one loaded: the menu speaks Japanese and
        // offers both shipped languages.
        MenuReader reader(body);
        ASSERT_TRUE(reader.Hooked());
        const std::wstring outline = reader.Open({kMenuClose});
        for (const wchar_t* line : {L"開く(&O) 112 default", L"    日本語 192", L"    English 192"})
            EXPECT_NE(outline.find(line), std::wstring::npos) << line << "\n" << outline;

        // Its sound, from its own folder, once the bin is emptied.
        PostMessageW(body, WM_COMMAND, IDM_EMPTY_RECYCLE_BIN, 0);
        const HWND question = WaitForShellQuestion(can.Id());
        ASSERT_TRUE(question) << "the shell did not ask";
        PostMessageW(question, WM_COMMAND, IDYES, 0);
        const std::wstring sound = can.installFolder() + L"\\sound\\Recycle.wav\twave\n";
        EXPECT_TRUE(WaitUntil([&] { return HeardSounds(can.installFolder()) == sound; }, 20000))
            << "heard: " << HeardSounds(can.installFolder());

        // Its empty picture, on the screen where the settings put it.
        EXPECT_TRUE(ShowsWithin(screen, POINT{kLeft + face.at.x, kTop + face.at.y}, face.colour, 5000))
            << "the empty can never showed";
        ASSERT_TRUE(can.Exit());
        EXPECT_TRUE(profile.Int("Status", "Alpha")) << "the settings were not saved under the program's name";
    }
    EmptyTrash();
}
