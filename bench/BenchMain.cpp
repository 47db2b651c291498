// Prints what the can costs under this machine's Wine: how long its window takes to answer while
// the recycle bin is asked, one poll, one fade frame, its idle CPU time and its menu's opening
// among many language files, each beside a baseline.
#include "BenchSupport.h"
#include "PutBackBench.h"
#include "StartupBench.h"
#include "body/BodyDlg.h"
#include "body/BodyTitle.h"
#include "framework/WinApp.h"
#include "Timing.h"
#include "recyclebin/FixedDrives.h"
#include "recyclebin/RecycleBinQuery.h"
#include "recyclebin/SafetyPeriod.h"
#include "render/CanPicture.h"
#include "render/CanWindow.h"
#include "render/DisplayGeometry.h"
#include "render/DisplaySystem.h"
#include "render/Gdiplus.h"
#include "res/resource.h"
#include "support/BuildFolder.h"
#include "support/MenuReader.h"
#include "support/Profile.h"
#include "support/Trash.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr DWORD kSampleMilliseconds = 20000;
// The idle can: past its first question and the first safety question a minute later, then a
// minute measured before the next one, two minutes after that.
constexpr DWORD kIdleSettleMilliseconds = 70000;
constexpr DWORD kCpuMilliseconds = 60000;
constexpr int kIdleRuns = 3;

// A window of another process that does nothing but take its messages: the baseline for the can.
int RunIdleWindow() {
    HWND window = CreateLayeredWindow(128);
    MSG message;
    while (window && GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}

double AnswerMilliseconds(HWND window) {
    const double start = Now();
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
    return Now() - start;
}

// The can and an idle window, each asked every 10 ms, side by side.
void BenchTheCanInUse() {
    EmptyTrash();
    TempFolder folder;
    int held = 0;
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring build = Widen(BuildFolder());
    const std::wstring can = L"\"" + build + L"\\Pailwick.exe\"";
    std::printf("%-34s %6s %12s %12s %8s\n", "longest answer over 20 s (ms)", "items", "the can", "idle window", "ratio");
    for (int items : {0, 100, 10000}) {
        FillTrash(folder, held, items);
        BenchProcess idle(L"\"" + std::wstring(self) + L"\" --idle-window", build, false);
        BenchProcess pailwick(can, build, true);
        HWND idleWindow = idle.Window(), canWindow = pailwick.Window();
        if (!idleWindow || !canWindow) {
            std::printf("no window came up\n");
            return;
        }
        Sleep(1000);  // past the start-up fade
        const double clockStart = Now();
        double longestCan = 0, longestIdle = 0;
        while (Now() - clockStart < kSampleMilliseconds) {
            longestCan = std::max(longestCan, AnswerMilliseconds(canWindow));
            longestIdle = std::max(longestIdle, AnswerMilliseconds(idleWindow));
            Sleep(10);
        }
        std::printf("%-34s %6d %12.2f %12.2f %8.2f\n", "", items, longestCan, longestIdle, longestCan / longestIdle);
    }
    EmptyTrash();
}

double ProcessCpuMilliseconds() {
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto ms = [](FILETIME t) { return double((ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0; };
    return ms(kernel) + ms(user);
}

// The can's own code, its body window run in this process (Wine reports no CPU time of another
// process), left alone while this thread sleeps: measured between two safety questions, after
// the first one has proved the notices, and with the CPU of one full question added at the
// period of today (a minute) and at the longest period now.
void BenchIdleCpu() {
    EmptyTrash();
    TempFolder folder;
    int held = 0;
    // The pictures of the build, which is not this program's folder.
    Profile profile("PailwickBench");
    profile.SetString("Status", "Empty", BuildFolder() + "\\icon\\empty.png");
    profile.SetString("Status", "Full", BuildFolder() + "\\icon\\full.png");
    CWinApp app("PailwickBench");
    app.SetRegistryKey(PAILWICK_COMPANY);
    const int longestMinutes = int(CSafetyPeriod::kLongestMilliseconds / 60000);
    const std::string longest = "every " + std::to_string(longestMinutes) + " min";
    std::printf("\n%-34s %6s %12s %12s %12s %12s\n", "idle CPU, one core (median of 3)", "items", "ms a minute",
                "a question", "every minute", longest.c_str());
    for (int items : {0, 10000}) {
        FillTrash(folder, held, items);
        std::vector<double> between, question;
        for (int run = 0; run < kIdleRuns; ++run) {
            std::thread can([&app] {
                CBodyDlg body(app);
                body.DoModal();
            });
            HWND window = nullptr;
            for (int i = 0; i < 1000 && !(window = FindWindowA(nullptr, kBodyTitle)); ++i) Sleep(10);
            Sleep(kIdleSettleMilliseconds);
            const double cpuStart = ProcessCpuMilliseconds(), clockStart = Now();
            Sleep(kCpuMilliseconds);
            between.push_back((ProcessCpuMilliseconds() - cpuStart) * 60000.0 / (Now() - clockStart));
            PostMessageA(window, WM_COMMAND, IDM_EXIT, 0);
            can.join();
            const double before = ProcessCpuMilliseconds();
            IsRecycleBinEmptyByShell(SystemDrives());
            question.push_back(ProcessCpuMilliseconds() - before);
        }
        const double idle = MedianOf(between), full = MedianOf(question);
        std::printf("%-34s %6d %12.0f %12.0f %11.3f%% %11.3f%%\n", "", items, idle, full, (idle + full) / 600.0,
                    (idle + full / double(longestMinutes)) / 600.0);
    }
    EmptyTrash();
}

void BenchPoll() {
    EmptyTrash();
    const DriveSystem& drives = SystemDrives();
    const FixedDriveList fixed = ListFixedDrives(drives, false);
    const double poll = Median(200, [&] { IsRecycleBinEmptyByShell(drives, fixed); });
    const double bare = Median(200, [&] {
        for (const FixedDrive& drive : fixed) {
            SHQUERYRBINFO info{};
            info.cbSize = sizeof info;
            SHQueryRecycleBinW(drive.root.c_str(), &info);
        }
    });
    const double walked = Median(200, [&] { IsRecycleBinEmptyByShell(drives); });
    // What each poll adds to look for a can left on no screen (whether a monitor shows its
    // place), beside listing the monitors' work areas, which only a can on no screen costs.
    const RECT can{200, 150, 328, 278};
    const double check = Median(200, [&] { SystemDisplays().ShowsAnyOf(can); });
    const double listing = Median(200, [&] { DesktopWorkAreas(SystemDisplays()); });
    std::printf("\n%-34s %12s %12s %8s %14s %14s %14s\n", "empty-bin poll (median of 200, ms)", "poll", "bare query",
                "ratio", "with the walk", "monitor check", "work areas");
    std::printf("%-34s %12.3f %12.3f %8.2f %14.3f %14.3f %14.3f\n", "", poll, bare, poll / bare, walked, check, listing);
}

void BenchFadeFrame() {
    HWND window = CreateLayeredWindow(256);
    const std::wstring picture = Widen(BuildFolder() + "\\icon\\full.png");
    const PictureBounds bounds{0, 0, 256, 256};
    std::printf("\n%-34s %6s %12s %12s %8s %14s\n", "fade frame (median of 200, ms)", "size", "frame", "bare update",
                "ratio", "rendered anew");
    for (int size : {48, 128, 256}) {
        CCanPictureCache pictures;
        int step = 0;
        const double frame = Median(200, [&] { UpdateCanWindow(window, pictures, picture, bounds, size, BYTE(++step)); });
        // The baseline: a bitmap ready in a memory context, handed over with a new opacity.
        CanFrame ready = RenderCan(picture, FittedSize{size, size});
        WindowDC screen(nullptr);
        MemoryDC memory(CreateCompatibleDC(screen.get()));
        SelectGuard select(memory.get(), ready.bitmap.get());
        POINT destination{100, 100}, source{0, 0};
        SIZE extent{size, size};
        const double bare = Median(200, [&] {
            BLENDFUNCTION blend{AC_SRC_OVER, 0, BYTE(++step), AC_SRC_ALPHA};
            UpdateLayeredWindow(window, screen.get(), &destination, &extent, memory.get(), &source, 0, &blend, ULW_ALPHA);
        });
        const double anew = Median(200, [&] {
            CCanPictureCache once;
            UpdateCanWindow(window, once, picture, bounds, size, BYTE(++step));
        });
        std::printf("%-34s %6d %12.3f %12.3f %8.2f %14.3f\n", "", size, frame, bare, frame / bare, anew);
    }
    DestroyWindow(window);
}

// What one question costs as the bin grows: the reason it runs off the window's thread.
void BenchQuestions() {
    EmptyTrash();
    TempFolder folder;
    int held = 0;
    std::printf("\n%-34s %6s %12s %12s %14s\n", "one question (median of 5, ms)", "items", "empty?", "totals",
                "CPU of empty?");
    for (int items : {0, 100, 10000}) {
        FillTrash(folder, held, items);
        const double empty = Median(5, [] { IsRecycleBinEmptyByShell(SystemDrives()); });
        const double sums = Median(5, [] { QueryRecycleBinTotals(); });
        // This process's own CPU time for one question; Wine's server does part of the file work.
        const double before = ProcessCpuMilliseconds();
        IsRecycleBinEmptyByShell(SystemDrives());
        std::printf("%-34s %6d %12.3f %12.3f %14.1f\n", "", items, empty, sums, ProcessCpuMilliseconds() - before);
    }
    EmptyTrash();
}

// A folder with the program in it, whose language folder holds the shipped files and `more`
// generated ones, each of them a full file with a display name of its own.
void FillLanguageFolder(const TempFolder& folder, int more) {
    CopyFileA((BuildFolder() + "\\Pailwick.exe").c_str(), (folder / "Pailwick.exe").c_str(), FALSE);
    const std::string shipped = BuildFolder() + "\\language\\";
    CreateDirectoryA((folder / "language").c_str(), nullptr);
    for (const char* name : {"english.lng", "japanese.lng"})
        CopyFileA((shipped + name).c_str(), (folder / ("language\\" + std::string(name))).c_str(), FALSE);
    std::string menu = "[Menu]\n";
    for (int key = 1; key <= 14; ++key) {
        char line[32];
        std::snprintf(line, sizeof line, "%03d=Menu text %d\n", key, key);
        menu += line;
    }
    for (int i = 0; i < more; ++i)
        folder.WriteFile("language\\more" + std::to_string(i) + ".lng",
                         "[Language]\nlanguage=Language " + std::to_string(i) + "\n" + menu);
}

// The real can's menu opened and closed again, as its hook in the can reports it, with the
// shipped language files alone and with 2,000 more beside them.
void BenchMenu() {
    std::printf("\n%-40s %6s %12s\n", "menu opened and closed (median of 20, ms)", "files", "the can");
    for (int more : {0, 2000}) {
        TempFolder folder;
        FillLanguageFolder(folder, more);
        BenchProcess pailwick(L"\"" + Widen(folder / "Pailwick.exe") + L"\"", Widen(folder.path()), true);
        const HWND window = pailwick.Window();
        MenuReader reader(window);
        if (!window || !reader.Hooked()) {
            std::printf("no window or no hook came up\n");
            return;
        }
        const double menu = Median(20, [&] { reader.Open({kMenuClose}); });
        std::printf("%-40s %6d %12.2f\n", "", more + 2, menu);
    }
}

// The tables by the names `scripts/bench.sh <name>` takes, in the order a run of them all prints them.
struct NamedTable {
    const char* name;
    void (*run)();
};
constexpr NamedTable kTables[] = {
    {"inuse", BenchTheCanInUse},
    {"idle", BenchIdleCpu},
    {"poll", BenchPoll},
    {"fade", BenchFadeFrame},
    {"questions", BenchQuestions},
    {"menu", BenchMenu},
    {"putback", BenchDropAndPutBack},
    {"startup", BenchStartup},
};

}  // namespace

// With a table's name, only that table; without, all of them.
int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--idle-window") return RunIdleWindow();
    const std::string only = argc > 1 ? argv[1] : "";
    GdiplusSession gdiplus;
    gdiplus.Startup();
    bool ran = false;
    for (const NamedTable& table : kTables)
        if (only.empty() || only == table.name) {
            table.run();
            ran = true;
        }
    if (ran) return 0;
    std::fprintf(stderr, "no table is named %s\n", only.c_str());
    return 2;
}
