// The can on the screen, as a user sees it: where it stands, what it shows, how it fades and ends.
#include "framework/Text.h"
#include "render/CanPicture.h"
#include "res/resource.h"
#include "support/Framebuffer.h"
#include "support/MouseInput.h"
#include "support/PailwickProcess.h"
#include "support/Pixels.h"
#include "support/Profile.h"
#include "support/SolidWindow.h"
#include "support/TempFolder.h"
#include "support/Trash.h"
#include "support/UserSids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

constexpr int kSize = 128;
constexpr COLORREF kBackdrop = RGB(255, 0, 255);

// A magenta window of the test's own beneath the can, so that what shows through is known. The
// can must then stand on top (window level 2): on the bottom it would go below the backdrop.
class Backdrop {
public:
    explicit Backdrop(RECT area) : window(kBackdrop, area, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, WS_POPUP | WS_VISIBLE) {
        UpdateWindow(window.get());
        PumpMessages(200);
    }

private:
    SolidWindow window;
};

// Points of the window, found from the shipped pictures as the program renders them.
struct CanPoints {
    POINT body;      // opaque and alike in both pictures
    POINT fullOnly;  // transparent when empty, opaque when full
    POINT clear;     // transparent in both
    Rgb emptyBody, fullPaper;
};

Rgb RgbOf(const Bgra& p) { return Rgb{p.r, p.g, p.b}; }

CanPoints FindCanPoints() {
    CanFrame empty = RenderCan(Widen(BuildFolder() + "\\icon\\empty.png"), FittedSize{kSize, kSize});
    CanFrame full = RenderCan(Widen(BuildFolder() + "\\icon\\full.png"), FittedSize{kSize, kSize});
    std::optional<POINT> body, fullOnly, clear;
    // Keep clear of the edges, where scaling blends neighbours.
    for (int y = 2; y < kSize - 2; ++y)
        for (int x = 2; x < kSize - 2; ++x) {
            const Bgra e = PixelAt(empty.pixels, kSize, kSize, x, y), f = PixelAt(full.pixels, kSize, kSize, x, y);
            if (!body && e.a == 255 && e == f && e.g > 120) body = POINT{x, y};
            if (!fullOnly && e.a == 0 && f.a == 255 && f.g > 200) fullOnly = POINT{x, y};
            if (!clear && e.a == 0 && f.a == 0) clear = POINT{x, y};
        }
    EXPECT_TRUE(body && fullOnly && clear) << "the pictures lack an opaque body, paper or a clear corner";
    CanPoints points{body.value_or(POINT{}), fullOnly.value_or(POINT{}), clear.value_or(POINT{}), {}, {}};
    points.emptyBody = RgbOf(PixelAt(empty.pixels, kSize, kSize, points.body.x, points.body.y));
    points.fullPaper = RgbOf(PixelAt(full.pixels, kSize, kSize, points.fullOnly.x, points.fullOnly.y));
    return points;
}

Rgb ScreenAt(const Framebuffer& screen, RECT window, POINT p) { return screen.Pixel(window.left + p.x, window.top + p.y); }

RECT DefaultCanRect() {
    const int left = (GetSystemMetrics(SM_CXSCREEN) + kSize) / 2, top = (GetSystemMetrics(SM_CYSCREEN) + kSize) / 2;
    return RECT{left, top, left + kSize, top + kSize};
}

// Waits until the screen at the point matches, pumping the test's own windows meanwhile.
bool ShowsWithin(const Framebuffer& screen, RECT window, POINT p, const Rgb& expected, DWORD milliseconds) {
    return WaitUntil([&] { return Near(ScreenAt(screen, window, p), expected); }, milliseconds);
}

// The green channel of one screen pixel, sampled as fast as the file reads, until `done`.
template <class Done>
std::vector<int> SampleGreen(const Framebuffer& screen, int x, int y, Done done) {
    std::vector<int> seen;
    const DWORD start = GetTickCount();
    while (!done() && GetTickCount() - start < 10000) {
        int g = screen.Pixel(x, y).g;
        if (seen.empty() || seen.back() != g) seen.push_back(g);
    }
    return seen;
}

class Can : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Open()) << "no framebuffer: run the tests with scripts/test.sh";
        ASSERT_TRUE(EmptyTrash());
        points = FindCanPoints();
    }
    void TearDown() override { EmptyTrash(); }

    RECT WindowRect(HWND window) const {
        RECT rect{};
        GetWindowRect(window, &rect);
        return rect;
    }

    // A backdrop where the can will stand, and the can on top of it.
    void PutBackdropBeneath() {
        backdropWindow.emplace(DefaultCanRect());
        profile.SetInt("Status", "WindowLevel", 2);
    }

    // Starts the can on a backdrop and samples the green of its body's point until it shows the
    // whole empty can.
    bool StartOnBackdropWatchingTheBody(PailwickProcess& can, std::vector<int>& green) {
        PutBackdropBeneath();
        if (!can.Start()) return false;
        const RECT rect = DefaultCanRect();
        const POINT p{rect.left + points.body.x, rect.top + points.body.y};
        green = SampleGreen(screen, p.x, p.y, [&] { return Near(screen.Pixel(p.x, p.y), points.emptyBody); });
        return true;
    }

    // Starts the can without its start-up fade and waits for its window; null when none came.
    HWND StartStill(PailwickProcess& can) const {
        profile.SetInt("Status", "Effect", 0);
        return can.Start() ? can.WaitForWindow() : nullptr;
    }

    Profile profile{"Pailwick"};
    std::optional<Backdrop> backdropWindow;
    Framebuffer screen;
    CanPoints points{};
    const Rgb backdrop{GetRValue(kBackdrop), GetGValue(kBackdrop), GetBValue(kBackdrop)};
};


}  // namespace

TEST_F(Can, FreshStartShowsTheEmptyCanHalfASizeRightOfAndBelowTheCentre) {
    PutBackdropBeneath();
    PailwickProcess can;
    HWND window = StartStill(can);
    ASSERT_TRUE(window);
    const RECT rect = WindowRect(window);
    const RECT expected = DefaultCanRect();
    EXPECT_EQ(rect.left, expected.left);
    EXPECT_EQ(rect.top, expected.top);
    EXPECT_EQ(rect.right - rect.left, kSize);
    EXPECT_EQ(rect.bottom - rect.top, kSize);

    // A layered tool window (no taskbar button) that takes dropped files.
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_EXSTYLE);
    EXPECT_EQ(style & (WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_ACCEPTFILES | WS_EX_CONTROLPARENT),
              WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_ACCEPTFILES);
    EXPECT_EQ(GetWindowLongPtrA(window, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU), 0);

    EXPECT_TRUE(ShowsWithin(screen, rect, points.body, points.emptyBody, 2000)) << "the can's body shows";
    EXPECT_TRUE(Near(ScreenAt(screen, rect, points.fullOnly), backdrop)) << "the empty can's opening lets the desktop through";
    EXPECT_TRUE(Near(ScreenAt(screen, rect, points.clear), backdrop)) << "the corner lets the desktop through";
}

// The poll at every interval is the safety net: Wine gives notice of changes to its trash
// folders, so with a minute's interval the can still follows within seconds.
TEST_F(Can, FollowsTheTrashWithinSecondsWhateverTheInterval) {
    PutBackdropBeneath();
    for (const DWORD interval : {2000u, 60000u}) {
        SCOPED_TRACE(interval);
        profile.SetInt("Status", "Interval", interval);
        PailwickProcess can;
        HWND window = StartStill(can);
        ASSERT_TRUE(window);
        const RECT rect = WindowRect(window);
        ASSERT_TRUE(ShowsWithin(screen, rect, points.body, points.emptyBody, 2000));
        ASSERT_TRUE(Near(ScreenAt(screen, rect, points.fullOnly), backdrop));

        TempFolder folder;
        ASSERT_TRUE(TrashFile(folder.WriteFile("letter.txt")));
        // Within one 2000 ms interval, with time for the question and the drawing on a busy machine.
        EXPECT_TRUE(ShowsWithin(screen, rect, points.fullOnly, points.fullPaper, 2000 + 1000)) << "paper shows in the full can";
        ASSERT_TRUE(EmptyTrash());
        EXPECT_TRUE(ShowsWithin(screen, rect, points.fullOnly, backdrop, 2000 + 1000)) << "the empty can is back";
    }
}

TEST_F(Can, MissingPictureShowsTheOpaquePlaceholderBox) {
    PutBackdropBeneath();
    profile.SetInt("Status", "Alpha", 60);  // colour keying ignores the opacity
    PailwickProcess can("Pailwick", /*withData=*/false);
    HWND window = StartStill(can);
    ASSERT_TRUE(window);
    const RECT rect = WindowRect(window);
    EXPECT_EQ(rect.right - rect.left, kSize);
    EXPECT_EQ(rect.bottom - rect.top, kSize);

    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const Rgb faceColour{GetRValue(face), GetGValue(face), GetBValue(face)};
    // Generous for a loaded machine: the box is drawn once, before the window first shows.
    const bool faceShows = ShowsWithin(screen, rect, {kSize / 2, kSize / 2}, faceColour, 5000);
    const Rgb centre = ScreenAt(screen, rect, {kSize / 2, kSize / 2});
    EXPECT_TRUE(faceShows) << "the centre shows " << centre.r << "," << centre.g << "," << centre.b;
    EXPECT_TRUE(Near(ScreenAt(screen, rect, {1, 1}), Rgb{1, 1, 1}, 0));
    EXPECT_TRUE(Near(ScreenAt(screen, rect, {kSize - 2, kSize / 2}), Rgb{1, 1, 1}, 0));
    EXPECT_TRUE(Near(ScreenAt(screen, rect, {2, 2}), faceColour, 0));
    EXPECT_TRUE(Near(ScreenAt(screen, rect, {0, 0}), backdrop, 0)) << "the outer ring is keyed out";
    EXPECT_TRUE(Near(ScreenAt(screen, rect, {kSize - 1, kSize - 1}), backdrop, 0));
}

TEST_F(Can, FadesInAndEndsAtFullOpacity) {
    PailwickProcess can;
    std::vector<int> green;
    ASSERT_TRUE(StartOnBackdropWatchingTheBody(can, green));
    ASSERT_TRUE(can.WaitForWindow());
    ASSERT_TRUE(ShowsWithin(screen, DefaultCanRect(), points.body, points.emptyBody, 1000)) << "ends at full opacity";

    ASSERT_FALSE(green.empty());
    std::vector<int> between;
    for (int g : green)
        if (g > 0 && g < points.emptyBody.g - 3) between.push_back(g);
    EXPECT_FALSE(between.empty()) << "no step between black and full was seen";
    for (size_t i = 1; i < between.size(); ++i) EXPECT_GE(between[i], between[i - 1]) << "the fade must only rise";
}

TEST_F(Can, ExitFadesOutAndSavesWhereTheCanStood) {
    profile.SetInt("Status", "Size", 104);
    PailwickProcess can;
    ASSERT_TRUE(can.Start());
    HWND window = can.WaitForWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(WindowRect(window).right - WindowRect(window).left, 104) << "a stored size of 104 stays 104";

    // As if the user had dragged the can there.
    SetWindowPos(window, nullptr, 100, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages(500);
    const RECT rect = WindowRect(window);
    ASSERT_EQ(rect.left, 100);
    const POINT body{points.body.x * 104 / kSize, points.body.y * 104 / kSize};
    const Rgb full = ScreenAt(screen, rect, body);
    ASSERT_GT(full.g, 100) << "the can shows at full opacity before Exit";

    PostMessageA(window, WM_COMMAND, IDM_EXIT, 0);
    std::vector<int> green = SampleGreen(screen, rect.left + body.x, rect.top + body.y, [&] { return can.WaitForExit(0); });
    ASSERT_TRUE(can.WaitForExit());
    std::vector<int> between;
    for (int g : green)
        if (g > 0 && g < full.g - 3) between.push_back(g);
    EXPECT_FALSE(between.empty()) << "no step of the fade-out was seen";
    for (size_t i = 1; i < between.size(); ++i) EXPECT_LE(between[i], between[i - 1]) << "the fade must only fall";

    EXPECT_EQ(profile.Int("Position", "left"), 100u);
    EXPECT_EQ(profile.Int("Position", "top"), 120u);
    EXPECT_EQ(profile.Int("Status", "Size"), 104u);
    EXPECT_EQ(profile.Int("Status", "Alpha"), 255u);
    EXPECT_EQ(profile.String("Status", "Empty"), "icon\\empty.png");
    EXPECT_EQ(profile.String("Status", "Full"), "icon\\full.png");
    EXPECT_EQ(profile.String("Status", "FullSound"), "sound\\Recycle.wav");
    EXPECT_EQ(profile.Int("Status", "WindowLevel"), 0u);
    EXPECT_EQ(profile.Int("Status", "Tooltip"), 0u);
    EXPECT_EQ(profile.Int("Status", "Drive"), 0u);
    EXPECT_EQ(profile.Int("Status", "Startup"), 1u);
    EXPECT_EQ(profile.String("Status", "Language"), "english");
}

TEST_F(Can, ExitDuringTheStartupFadeOnlyFadesOut) {
    PutBackdropBeneath();
    const RECT rect = DefaultCanRect();
    PailwickProcess can;
    ASSERT_TRUE(can.Start());
    HWND window = can.WaitForWindow();
    ASSERT_TRUE(window);
    PostMessageA(window, WM_COMMAND, IDM_EXIT, 0);
    const POINT p{rect.left + points.body.x, rect.top + points.body.y};
    std::vector<int> green = SampleGreen(screen, p.x, p.y, [&] { return can.WaitForExit(0); });
    ASSERT_TRUE(can.WaitForExit());
    EXPECT_EQ(can.ExitCode(), 0u);

    // The exit fade starts at full opacity; from there the can only dims: the start-up fade,
    // cut short, draws nothing more in between.
    ASSERT_FALSE(green.empty());
    const auto brightest = std::max_element(green.begin(), green.end());
    EXPECT_GT(*brightest, points.emptyBody.g - 10);
    for (auto g = brightest + 1; g != green.end(); ++g) EXPECT_LE(*g, *(g - 1)) << "the can brightened during the exit fade";
}

// "Show animations in Windows" switched off for every program of the session, for one test.
class AnimationsOff {
public:
    AnimationsOff() { set = Switch(FALSE); }
    ~AnimationsOff() { Switch(TRUE); }
    bool set = false;

private:
    static bool Switch(BOOL on) {
        constexpr UINT kSetClientAreaAnimation = 0x1043;  // SPI_SETCLIENTAREAANIMATION
        return SystemParametersInfoW(kSetClientAreaAnimation, 0, reinterpret_cast<void*>(INT_PTR(on)),
                                     SPIF_UPDATEINIFILE | SPIF_SENDCHANGE) != FALSE;
    }
};

// With animations off the stored "Effect" (on here) gives way: the can shows and goes at once.
TEST_F(Can, WithAnimationsOffAppearsAndGoesWithoutFading) {
    AnimationsOff animations;
    ASSERT_TRUE(animations.set);
    PailwickProcess can;
    std::vector<int> green;
    ASSERT_TRUE(StartOnBackdropWatchingTheBody(can, green));
    HWND window = can.WaitForWindow();
    ASSERT_TRUE(window);
    const RECT rect = DefaultCanRect();
    ASSERT_TRUE(ShowsWithin(screen, rect, points.body, points.emptyBody, 1000));
    const POINT p{rect.left + points.body.x, rect.top + points.body.y};
    // The backdrop's magenta has no green: whatever lies between it and the can is a fade's step.
    for (int g : green) EXPECT_TRUE(g == 0 || g >= points.emptyBody.g - 3) << "a step of a start-up fade: " << g;

    PostMessageA(window, WM_COMMAND, IDM_EXIT, 0);
    green = SampleGreen(screen, p.x, p.y, [&] { return can.WaitForExit(0); });
    ASSERT_TRUE(can.WaitForExit());
    for (int g : green) EXPECT_TRUE(g == 0 || g >= points.emptyBody.g - 3) << "a step of an exit fade: " << g;
}

TEST_F(Can, EnterEscAndCloseRequestsLeaveItRunning) {
    PailwickProcess can;
    HWND window = StartStill(can);
    ASSERT_TRUE(window);
    PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageA(window, WM_CLOSE, 0, 0);
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(can.WaitForExit(1000));
    EXPECT_TRUE(FindBodyWindow(can.Id()));
}

TEST_F(Can, IsDraggedByAnyPointUnlessLocked) {
    const struct { int noMove; POINT moved; } cases[] = {{0, {60, 40}}, {1, {0, 0}}};
    for (const auto& c : cases) {
        profile.Clear();
        profile.SetInt("Status", "NoMove", DWORD(c.noMove));
        PailwickProcess can;
        HWND window = StartStill(can);
        ASSERT_TRUE(window);
        const RECT before = WindowRect(window);
        DragWithMouse({before.left + points.body.x, before.top + points.body.y}, {60, 40});
        const RECT after = WindowRect(window);
        EXPECT_EQ(after.left - before.left, c.moved.x) << "NoMove " << c.noMove;
        EXPECT_EQ(after.top - before.top, c.moved.y) << "NoMove " << c.noMove;
        ASSERT_TRUE(can.Exit());
        EXPECT_EQ(profile.Int("Position", "left"), DWORD(after.left)) << "the position is stored at exit";
    }
}

TEST_F(Can, OnTheFolderWayTheRecycleFolderDecides) {
    PutBackdropBeneath();
    // Wine's one fixed drive is C:, so a list of one folder fits; the shell's bin stays empty.
    TempFolder disk;
    const std::string bin = disk / "RECYCLER\\S-1-5-21-7";
    for (const char* item : {"Dc1.txt", "Dc2.txt", "Dc3.txt"}) disk.WriteFile(std::string("RECYCLER\\S-1-5-21-7\\") + item);
    profile.SetInt("Status", "SHQueryRecycleBin", 0);
    profile.SetInt("Status", "Drive", 1);
    profile.SetString("Status", "Trash0", bin);
    PailwickProcess can;
    HWND window = StartStill(can);
    ASSERT_TRUE(window);
    const RECT rect = WindowRect(window);
    EXPECT_TRUE(ShowsWithin(screen, rect, points.fullOnly, points.fullPaper, 2000 + 1000)) << "five entries: full";

    ASSERT_TRUE(DeleteFileA((bin + "\\Dc3.txt").c_str()));
    EXPECT_TRUE(ShowsWithin(screen, rect, points.fullOnly, backdrop, 2000 + 1000)) << "four entries: empty";
    ASSERT_TRUE(can.Exit());
    EXPECT_EQ(profile.Int("Status", "SHQueryRecycleBin"), 0u);
    EXPECT_EQ(profile.String("Status", "Trash0"), bin);
}

TEST_F(Can, TurningToTheShellSurvivesARestart) {
    const std::string first = "S-1-5-21-9-1", second = "S-1-5-21-9-2";
    profile.SetInt("Status", "SHQueryRecycleBin", 0);
    {
        // Two SIDs give two candidates for one drive: no folder way can fit that.
        UserSids sids({first, second});
        PailwickProcess can;
        ASSERT_TRUE(StartStill(can));
        ASSERT_TRUE(can.Exit());
    }
    EXPECT_EQ(profile.Int("Status", "SHQueryRecycleBin"), 1u);
    EXPECT_EQ(profile.Int("Status", "Drive"), 2u);

    // Now the folder way would fit, were it still in force: one SID, its folder on C:.
    UserSids sids({first});
    struct Recycler {
        ~Recycler() {
            std::error_code ignored;
            std::filesystem::remove_all("C:\\RECYCLER", ignored);
        }
    } recycler;
    std::filesystem::create_directories("C:\\RECYCLER\\" + first);
    PailwickProcess can;
    ASSERT_TRUE(StartStill(can));
    ASSERT_TRUE(can.Exit());
    EXPECT_EQ(profile.Int("Status", "SHQueryRecycleBin"), 1u);
    EXPECT_EQ(profile.Int("Status", "Drive"), 2u) << "no scan rebuilt the list";
}
