// Odd settings written into the profile by hand, against the real program: whatever they say, the
// can shows, answers, fades and ends, its label has text, and it stands where a screen shows it.
#include "support/CanFace.h"
#include "support/Framebuffer.h"
#include "support/LabelWindow.h"
#include "support/MenuReader.h"
#include "support/MouseInput.h"
#include "support/PailwickProcess.h"
#include "support/Profile.h"
#include "support/Trash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace {

constexpr int kSize = 128;
constexpr int kLeft = 200, kTop = 150;
// Exit ends the program within this time, whatever the settings say.
constexpr DWORD kExitMilliseconds = 3000;
const POINT kAway{5, 5};

// What a row must show; every row must also end within kExitMilliseconds.
enum Look : unsigned {
    // The start-up fade ends with the can opaque on the screen, and it stays so.
    kShowsOpaque = 1,
    // A right-click on the can opens its menu.
    kTakesRightClick = 2,
    // "Alpha" comes back from the exit as 255.
    kSavesOpaque = 4,
    // The label, while the pointer rests on the can, is larger than 5 x 5 and has lettering; and
    // Exit while it is being drawn ends the program in time.
    kLabelHasText = 8,
    // The whole can inside the work area.
    kOnTheScreen = 16,
};

struct Value {
    const char* section;
    const char* name;
    std::variant<DWORD, std::string> value;
};

struct Row {
    const char* name;
    std::vector<Value> values;
    unsigned looks;
};

void Store(const Profile& profile, const Value& v) {
    if (const DWORD* number = std::get_if<DWORD>(&v.value))
        profile.SetInt(v.section, v.name, *number);
    else
        profile.SetString(v.section, v.name, std::get<std::string>(v.value));
}

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// Near-white pixels of the label that lie outside the can: its lettering, as the screen shows it.
int LetteringPixels(const Framebuffer& screen, const RECT& label, const RECT& can) {
    int count = 0;
    const int left = std::max(int(label.left), 0), right = std::min(int(label.right), screen.Width());
    for (int y = std::max(int(label.top), 0); y < std::min(int(label.bottom), screen.Height()); ++y) {
        const std::vector<Rgb> row = screen.Row(y, left, right);
        for (size_t i = 0; i < row.size(); ++i) {
            const POINT p{left + LONG(i), y};
            if (!PtInRect(&can, p) && row[i].r > 200 && row[i].g > 200 && row[i].b > 200) ++count;
        }
    }
    return count;
}

void RightClick(POINT at) {
    SendMouse(at, 0);
    SendMouse(at, MOUSEEVENTF_RIGHTDOWN);
    SendMouse(at, MOUSEEVENTF_RIGHTUP);
}

class OddSettings : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Open()) << "no framebuffer: run the tests with scripts/test.sh";
        ASSERT_TRUE(EmptyTrash());
        SendMouse(kAway, 0);
    }
    void TearDown() override { SendMouse(kAway, 0); }

    // The row's values over a can on top of everything, with its label on where the row looks at it.
    void StoreRow(const Row& row) const {
        profile.Clear();
        profile.SetInt("Status", "WindowLevel", 2);
        profile.SetInt("Status", "Startup", 0);
        profile.SetInt("Status", "Size", kSize);
        profile.SetInt("Status", "ToolTip", (row.looks & kLabelHasText) ? 1 : 0);
        profile.SetInt("Position", "left", kLeft);
        profile.SetInt("Position", "top", kTop);
        for (const Value& v : row.values) Store(profile, v);
    }

    // Rests the pointer on the can's face once the face shows, until `arrived` finds the label.
    // A hand is never quite still: now and then Wine lets a single move onto a freshly started
    // can pass without a hover, so the pointer moves by a pixel now and then while it waits.
    HWND HoverUntil(HWND body, const std::function<HWND(DWORD milliseconds)>& arrived) const {
        const RECT can = WindowRect(body);
        const POINT p{can.left + face.at.x, can.top + face.at.y};
        EXPECT_TRUE(ShowsWithin(screen, p, face.colour, 3000)) << "the can never showed";
        for (int attempt = 0; attempt < 5; ++attempt) {
            SendMouse(POINT{p.x + attempt % 2, p.y}, 0);
            if (const HWND label = arrived(2000)) return label;
        }
        return nullptr;
    }

    void CheckLabel(const Row& row) const {
        {
            // Exit while the label is being drawn: it is placed for its text and not yet shown.
            PailwickProcess can;
            ASSERT_TRUE(can.Start()) << row.name;
            const HWND body = can.WaitForWindow();
            ASSERT_TRUE(body) << row.name;
            EXPECT_TRUE(HoverUntil(body, [&](DWORD ms) { return WaitForPlacedLabel(can.Id(), ms); }))
                << row.name << ": the label was never placed";
            EXPECT_TRUE(can.Exit(kExitMilliseconds)) << row.name << ": Exit while the label is drawn";
            SendMouse(kAway, 0);
        }
        PailwickProcess can;
        ASSERT_TRUE(can.Start()) << row.name;
        const HWND body = can.WaitForWindow();
        ASSERT_TRUE(body) << row.name;
        const HWND label = HoverUntil(body, [&](DWORD ms) { return WaitForLabel(can.Id(), true, ms); });
        EXPECT_TRUE(label) << row.name << ": the label never showed";
        if (label) {
            const RECT place = WindowRect(label);
            EXPECT_GT(place.right - place.left, 20) << row.name << ": the text sizes the label";
            EXPECT_GT(place.bottom - place.top, 10) << row.name << ": the text sizes the label";
            EXPECT_TRUE(WaitUntil([&] { return LetteringPixels(screen, place, WindowRect(body)) > 20; }, 3000))
                << row.name << ": no lettering on the screen";
        }
        SendMouse(kAway, 0);
        EXPECT_TRUE(can.Exit(kExitMilliseconds)) << row.name << ": Exit ends the program";
    }

    void CheckCan(const Row& row) const {
        PailwickProcess can;
        ASSERT_TRUE(can.Start()) << row.name;
        const HWND body = can.WaitForWindow();
        ASSERT_TRUE(body) << row.name;
        const RECT rect = WindowRect(body);
        if (row.looks & kShowsOpaque) {
            const POINT p{rect.left + face.at.x, rect.top + face.at.y};
            EXPECT_TRUE(ShowsWithin(screen, p, face.colour, 3000)) << row.name << ": the can never showed opaque";
            // Long after the fade's last step: what shows now is where it ended.
            PumpMessages(500);
            const Rgb seen = screen.Pixel(p.x, p.y);
            EXPECT_TRUE(Near(seen, face.colour)) << row.name << ": the can did not stay opaque; it shows " << seen.r << ","
                                                 << seen.g << "," << seen.b << ", not " << face.colour.r << ","
                                                 << face.colour.g << "," << face.colour.b;
        }
        if (row.looks & kTakesRightClick) {
            MenuReader reader(body);
            ASSERT_TRUE(reader.Hooked()) << row.name;
            const std::wstring menu =
                reader.Open([&] { RightClick(POINT{rect.left + face.at.x, rect.top + face.at.y}); }, {kMenuClose});
            EXPECT_NE(menu.find(L"&Open 112 default"), std::wstring::npos) << row.name << ": no menu on a right-click";
            // Xvfb draws the pointer into its framebuffer: left on the can it would spoil the next
            // row's picture. While the menu is open, it does not move.
            SendMouse(kAway, 0);
        }
        if (row.looks & kOnTheScreen) {
            RECT workArea{};
            ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0));
            RECT inside{};
            IntersectRect(&inside, &rect, &workArea);
            EXPECT_TRUE(EqualRect(&inside, &rect)) << row.name << ": the can stands at " << rect.left << "," << rect.top;
        }
        EXPECT_TRUE(can.Exit(kExitMilliseconds)) << row.name << ": Exit ends the program";
        if (row.looks & kSavesOpaque) {
            EXPECT_EQ(profile.Int("Status", "Alpha"), 255u) << row.name;
        }
    }

    Profile profile{"Pailwick"};
    Framebuffer screen;
    const CanPixel face = OpaqueCanPixel(kSize);
};

}  // namespace

TEST_F(OddSettings, TheCanShowsAnswersAndEndsWhateverTheProfileSays) {
    constexpr unsigned kAlphaLooks = kShowsOpaque | kTakesRightClick | kSavesOpaque;
    const Row rows[] = {
        {"Alpha 256", {{"Status", "Alpha", DWORD(256)}}, kAlphaLooks},
        {"Alpha 512", {{"Status", "Alpha", DWORD(512)}}, kAlphaLooks},
        {"Alpha 100000", {{"Status", "Alpha", DWORD(100000)}}, kAlphaLooks},
        {"Alpha 0x7fffffff", {{"Status", "Alpha", DWORD(0x7fffffff)}}, kAlphaLooks},
        {"FontSize 5000", {{"ToolTip", "FontSize", DWORD(5000)}}, kLabelHasText},
        {"FontSize 2000", {{"ToolTip", "FontSize", DWORD(2000)}}, kLabelHasText},
        {"FontSize -5", {{"ToolTip", "FontSize", DWORD(-5)}}, kLabelHasText},
        {"Label of 1 MB", {{"ToolTip", "Label", std::string(1 << 20, 'x')}}, kLabelHasText},
        {"FontName empty", {{"ToolTip", "FontName", std::string()}}, kLabelHasText},
        {"FontName the system lacks", {{"ToolTip", "FontName", std::string("Pailwick No Such Face")}}, kLabelHasText},
        // As if saved on a monitor right of this one that is gone now.
        {"stored at 1640,579", {{"Position", "left", DWORD(1640)}, {"Position", "top", DWORD(579)}}, kOnTheScreen},
    };
    for (const Row& row : rows) {
        StoreRow(row);
        if (row.looks & kLabelHasText)
            CheckLabel(row);
        else
            CheckCan(row);
    }
}
