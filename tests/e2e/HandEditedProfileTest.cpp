// Profiles edited by hand, and pictures no can should try to draw, against the real program: it
// still answers, ends promptly, and leaves in the registry what the user can live with.
#include "support/BlankPng.h"
#include "support/Framebuffer.h"
#include "support/PailwickProcess.h"
#include "support/Pixels.h"
#include "support/Profile.h"
#include "support/Trash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <variant>

namespace {

// What a value holds afterwards: a number, a string, or nothing at all.
struct Absent {
    // Equality the variant needs to compare two values. It compares the held type first, so Absent
    // equals only Absent, and the number 5 never equals the string "5".
    bool operator==(const Absent&) const { return true; }
};
using Held = std::variant<DWORD, std::string, Absent>;
// One value to look up once the can has ended. Its type counts as much as its content.
struct Expect {
    const char* section;
    const char* name;
    Held value;
};

// For failure messages only. The quotes tell the string "5" from the number 5, and the cut at 60
// characters keeps a 100 KB value from flooding the log.
std::string Describe(const Held& value) {
    if (const DWORD* number = std::get_if<DWORD>(&value)) return std::to_string(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) return "\"" + text->substr(0, 60) + "\"";
    return "absent";
}

// Asks for a number first, then for a string, so the result carries the type found in the
// registry. The cases that expect a string "5" under a number's name rely on Int returning nothing
// for it.
Held Stored(const Profile& profile, const char* section, const char* name) {
    if (std::optional<DWORD> number = profile.Int(section, name)) return *number;
    if (std::optional<std::string> text = profile.String(section, name)) return *text;
    return Absent{};
}

// Starts the can, checks that it answers a message and that Exit ends it, each within a second.
void RunOnce(PailwickProcess& can, const std::string& caseName) {
    // A failed ASSERT leaves only this function: the caller still compares the registry and goes
    // on to the next case.
    ASSERT_TRUE(can.Start()) << caseName;
    HWND window = can.WaitForWindow();
    ASSERT_TRUE(window) << caseName << ": no window";
    DWORD_PTR ignored = 0;
    // WM_NULL asks for nothing but a reply from the window's thread. The call returns 0 when none
    // comes within 1000 ms, or sooner if the system takes the window for hung. EXPECT lets Exit be
    // tried even then.
    EXPECT_TRUE(SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored)) << caseName << ": the window answers";
    EXPECT_TRUE(can.Exit(1000)) << caseName << ": Exit ends the program";
}

// The default corner for the corrected size 48.
DWORD DefaultLeft() { return DWORD((GetSystemMetrics(SM_CXSCREEN) + 48) / 2); }
// Half a can below the middle of the screen: on a height of 768, (768 + 48) / 2 = 408.
DWORD DefaultTop() { return DWORD((GetSystemMetrics(SM_CYSCREEN) + 48) / 2); }

// Settings that hold numbers. One case sets them all to 0xFFFFFFFF, another stores them as
// strings.
constexpr const char* kIntKeys[][2] = {
    {"Status", "Drive"},   {"Status", "SHQueryRecycleBin"}, {"Status", "Sound"},        {"Status", "Size"},
    {"Status", "Interval"}, {"Status", "Alpha"},            {"Status", "WindowLevel"},  {"Status", "NoMove"},
    {"Status", "ToolTip"},  {"Status", "MaxSize"},          {"Status", "Effect"},       {"Status", "Startup"},
    {"Status", "HideTrashCan"}, {"ToolTip", "FontSize"},    {"ToolTip", "FontStyle"},   {"ToolTip", "Wait"},
    {"ToolTip", "Effect"},  {"Position", "left"},           {"Position", "top"},
};
// Settings that hold text, which the wrong-type case stores as the number 5.
constexpr const char* kStringKeys[][2] = {
    {"Status", "Empty"},    {"Status", "Full"},   {"Status", "EmptySound"}, {"Status", "FullSound"},
    {"Status", "Language"}, {"Status", "Trash0"}, {"ToolTip", "FontName"},  {"ToolTip", "Label"},
};

}  // namespace

TEST(HandEditedProfile, NeverHangsTheCanNorDestroysWhatTheUserStored) {
    ASSERT_TRUE(EmptyTrash());
    Profile profile("Pailwick");
    // 102400 characters. The set-up functions capture it by reference, so it has to outlive the
    // loop that runs them.
    const std::string longFolder(100 * 1024, 'x');
    using SetUp = std::function<void(const PailwickProcess&)>;
    const struct {
        const char* name;
        // Takes the can because a case may have to put a file into its folder before it starts.
        SetUp setUp;
        // Only the values a case is about. Drive 2000000000, for one, must come back as 1, with a
        // Trash0 and no Trash1.
        std::vector<Expect> after;
    } cases[] = {
        {"Drive 2000000000",
         [&](const PailwickProcess&) { profile.SetInt("Status", "Drive", 2000000000); },
         {{"Status", "Drive", DWORD(1)}, {"Status", "Trash0", std::string()}, {"Status", "Trash1", Absent{}}}},
        {"Size 20000",
         [&](const PailwickProcess&) { profile.SetInt("Status", "Size", 20000); },
         {{"Status", "Size", DWORD(48)}, {"Position", "left", DefaultLeft()}, {"Position", "top", DefaultTop()}}},
        {"Size 4096, beyond the screen",
         [&](const PailwickProcess&) { profile.SetInt("Status", "Size", 4096); },
         {{"Status", "Size", DWORD(48)}, {"Position", "left", DefaultLeft()}, {"Position", "top", DefaultTop()}}},
        {"Size 0x7fffffff with a stored position",
         [&](const PailwickProcess&) {
             profile.SetInt("Status", "Size", 0x7fffffff);
             // With a position stored, correcting the size must not move the can to the default
             // corner: 100 and 120 stay.
             profile.SetInt("Position", "left", 100);
             profile.SetInt("Position", "top", 120);
         },
         {{"Status", "Size", DWORD(48)}, {"Position", "left", DWORD(100)}, {"Position", "top", DWORD(120)}}},
        {"Size -2147483648",
         [&](const PailwickProcess&) { profile.SetInt("Status", "Size", 0x80000000); },
         {{"Status", "Size", DWORD(48)}}},
        {"a 20000 x 20000 picture",
         [&](const PailwickProcess& can) {
             // The temporary stream closes at the end of this statement, so the file is complete
             // before the can starts. At four bytes a pixel the picture would take 1.6 GB decoded.
             // The names set below must survive even so.
             std::ofstream(std::filesystem::path(can.folder()) / "icon" / "huge.png", std::ios::binary) << BlankPng(20000, 20000);
             profile.SetString("Status", "Empty", "icon\\huge.png");
             profile.SetString("Status", "Full", "icon\\huge.png");
         },
         {{"Status", "Empty", std::string("icon\\huge.png")}, {"Status", "Full", std::string("icon\\huge.png")}}},
        {"Interval 0xFFFFFFFF",
         [&](const PailwickProcess&) { profile.SetInt("Status", "Interval", 0xFFFFFFFF); },
         {{"Status", "Interval", DWORD(0xFFFFFFFF)}}},
        {"Interval 0x7FFFFFFF",
         [&](const PailwickProcess&) { profile.SetInt("Status", "Interval", 0x7FFFFFFF); },
         {{"Status", "Interval", DWORD(0x7FFFFFFF)}}},
        {"a 100 KB Trash value",
         [&](const PailwickProcess&) {
             // Set together with Trash0: the other cases expect that value beside a Drive of 1 and
             // none beside a Drive of 0.
             profile.SetInt("Status", "Drive", 1);
             profile.SetString("Status", "Trash0", longFolder);
         },
         {{"Status", "Drive", DWORD(1)}, {"Status", "Trash0", longFolder}}},
        {"every number 0xFFFFFFFF",
         [&](const PailwickProcess&) {
             // As a signed number this is -1, so it tests negative and huge input at once.
             for (const auto& key : kIntKeys) profile.SetInt(key[0], key[1], 0xFFFFFFFF);
         },
         {
             // Saved: corrected as they are read.
             {"Status", "Size", DWORD(48)}, {"Status", "Alpha", DWORD(255)}, {"Status", "WindowLevel", DWORD(0)},
             // Never saved: left as the user wrote them.
             {"Status", "Interval", DWORD(0xFFFFFFFF)}, {"Status", "MaxSize", DWORD(0xFFFFFFFF)},
             {"ToolTip", "FontSize", DWORD(0xFFFFFFFF)},
         }},
        {"every key of the wrong type",
         [&](const PailwickProcess&) {
             // Text is not converted: Size is expected at its default of 128, neither 5 nor the 48
             // that a number out of range is corrected to.
             for (const auto& key : kIntKeys) profile.SetString(key[0], key[1], "5");
             for (const auto& key : kStringKeys) profile.SetInt(key[0], key[1], 5);
         },
         {
             // Saved: rewritten with the default, in the right type.
             {"Status", "Size", DWORD(128)}, {"Status", "Alpha", DWORD(255)}, {"Status", "Drive", DWORD(0)},
             {"Status", "Empty", std::string("icon\\empty.png")}, {"Status", "FullSound", std::string("sound\\Recycle.wav")},
             {"Status", "Language", std::string("english")}, {"Status", "Trash0", Absent{}},
             {"Position", "left", DWORD((GetSystemMetrics(SM_CXSCREEN) + 128) / 2)},
             // Never saved: left as the user wrote them.
             {"Status", "Interval", std::string("5")}, {"Status", "MaxSize", std::string("5")},
             {"ToolTip", "Wait", std::string("5")}, {"ToolTip", "FontName", DWORD(5)}, {"ToolTip", "Label", DWORD(5)},
         }},
    };
    for (const auto& c : cases) {
        // Without this, values from the case before would remain and could satisfy or spoil the
        // next checks.
        profile.Clear();
        // Constructed before the set-up, which may need its folder, but started only in RunOnce,
        // when the profile is complete.
        PailwickProcess can;
        c.setUp(can);
        RunOnce(can, c.name);
        for (const Expect& e : c.after)
            EXPECT_TRUE(Stored(profile, e.section, e.name) == e.value)
                << c.name << ": " << e.section << "\\" << e.name << " holds " << Describe(Stored(profile, e.section, e.name))
                << ", not " << Describe(e.value);
    }
}

// On a system whose code page lacks the characters (the tests run with code page 1252).
TEST(HandEditedProfile, PictureNamedInAnyScriptShowsAndKeepsItsName) {
    ASSERT_TRUE(EmptyTrash());
    Framebuffer screen;
    ASSERT_TRUE(screen.Open()) << "no framebuffer: run the tests with scripts/test.sh";
    Profile profile("Pailwick");
    // The same colour as the opaque 0xFF2080C0 the picture is filled with below.
    const Rgb colour{0x20, 0x80, 0xC0};
    // The second name starts with a character beyond U+FFFF, which UTF-16 holds as the pair D83D
    // DDD1, so handling single units is not enough.
    for (const std::wstring name : {L"\u30B4\u30DF\u7BB1.png", L"\U0001F5D1.png"}) {
        profile.Clear();
        PailwickProcess can;
        const std::filesystem::path picture = std::filesystem::path(can.folder()) / "icon" / name;
        // Written under a plain name, since the path passed here is a narrow string, then renamed
        // through a wide path. One colour throughout means scaling cannot change the pixel read
        // later.
        ASSERT_TRUE(WritePicture(can.folder() + "\\icon\\solid.png", 64, 64, [](int, int) { return 0xFF2080C0u; }, PictureFormat::Png));
        std::filesystem::rename(can.folder() + "\\icon\\solid.png", picture);
        const std::wstring stored = L"icon\\" + name;
        profile.SetWideString("Status", "Empty", stored);
        // Both states get the same picture, so the check does not depend on whether the bin is
        // empty.
        profile.SetWideString("Status", "Full", stored);
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "WindowLevel", 2);  // above whatever else is on the screen

        ASSERT_TRUE(can.Start());
        HWND window = can.WaitForWindow();
        ASSERT_TRUE(window);
        RECT rect{};
        GetWindowRect(window, &rect);
        const int x = (rect.left + rect.right) / 2, y = (rect.top + rect.bottom) / 2;
        // Polled, because the window may exist before its picture is drawn.
        EXPECT_TRUE(WaitUntil([&] { return screen.Pixel(x, y) == colour; }, 2000)) << "the picture shows, not the placeholder";
        ASSERT_TRUE(can.Exit());
        // Read after the exit, as wide text: a name passed through code page 1252 on the way would
        // come back altered.
        EXPECT_EQ(profile.WideString("Status", "Empty"), stored);
        EXPECT_EQ(profile.WideString("Status", "Full"), stored);
    }
}
