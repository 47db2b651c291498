// The can started with a working folder other than its own, as from a command prompt, a shortcut
// without "Start in" or a scheduler: it finds its own pictures and language files in its folder,
// and saves the paths of its settings as they were stored.
#include "support/CanFace.h"
#include "support/Framebuffer.h"
#include "support/MenuReader.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"
#include "support/Trash.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kSize = 128;
constexpr LONG kLeft = 300, kTop = 200;

}  // namespace

TEST(WorkingFolder, StartedFromCTheCanShowsAndSpeaksFromItsOwnFolder) {
    Framebuffer screen;
    ASSERT_TRUE(screen.Open()) << "no framebuffer: run the tests with scripts/test.sh";
    ASSERT_TRUE(EmptyTrash());
    const CanPixel face = OpaqueCanPixel(kSize);
    PailwickProcess can;
    // A picture of the user's own beside the shipped ones: a relative path the program must find
    // in its folder, or it would fall back to the shipped picture and save that instead.
    const fs::path icons = fs::path(can.folder()) / "icon";
    fs::copy_file(icons / "empty.png", icons / "mine.png");
    const std::string fullPicture = (icons / "full.png").string();
    Profile profile("Pailwick");
    profile.SetString("Status", "Empty", "icon\\mine.png");
    profile.SetString("Status", "Full", fullPicture);
    profile.SetString("Status", "EmptySound", "sound\\Recycle.wav");
    profile.SetString("Status", "Language", "english");
    profile.SetInt("Status", "Effect", 0);
    profile.SetInt("Status", "Startup", 0);
    profile.SetInt("Status", "WindowLevel", 2);
    profile.SetInt("Status", "Size", kSize);
    profile.SetInt("Position", "left", kLeft);
    profile.SetInt("Position", "top", kTop);
    can.StartIn(L"C:\\");
    const HWND body = can.StartAndWaitForWindow();
    ASSERT_TRUE(body) << "the can never came";

    EXPECT_TRUE(ShowsWithin(screen, POINT{kLeft + face.at.x, kTop + face.at.y}, face.colour, 5000))
        << "the empty can never showed: its picture was not found";
    MenuReader reader(body);
    ASSERT_TRUE(reader.Hooked());
    const std::wstring outline = reader.Open({kMenuClose});
    for (const wchar_t* line : {L"    English 192", L"    日本語 192"})
        EXPECT_NE(outline.find(line), std::wstring::npos) << "the language submenu lacks " << line << "\n" << outline;

    ASSERT_TRUE(can.Exit());
    EXPECT_EQ(profile.String("Status", "Empty"), "icon\\mine.png");
    EXPECT_EQ(profile.String("Status", "Full"), fullPicture);
    EXPECT_EQ(profile.String("Status", "EmptySound"), "sound\\Recycle.wav");
    EXPECT_EQ(profile.String("Status", "FullSound"), "sound\\Recycle.wav");
}
