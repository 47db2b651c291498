// The start-up table: process start to the window shown and drawn, and the resident memory after
// it, for the can's first start (no settings yet, no Startup shortcut), its later start (settings
// and shortcut in place) and the floor (bench/BareBin.cpp), in alternating runs.
#include "StartupBench.h"

#include "ResidentMemory.h"
#include "Timing.h"
#include "render/LabelTitle.h"
#include "shell/StartupShortcut.h"
#include "support/CanFace.h"
#include "support/Framebuffer.h"
#include "support/MouseInput.h"
#include "support/PailwickProcess.h"
#include "support/ProcessWindows.h"
#include "support/Profile.h"
#include "support/Trash.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The times of two neighbouring runs still differ by a fifth now and then: many rounds, most of
// them quick, for the time; the memory from the first few, which wait for it.
constexpr int kRounds = 30;
constexpr int kMemoryRounds = 6;
constexpr int kCanSize = 128;  // the default size, which the floor draws at too
constexpr DWORD kDrawnPatience = 10000;
constexpr DWORD kSettledMilliseconds = 2000;
constexpr DWORD kLabelPatience = 5000;

struct Run {
    double drawnMilliseconds = -1;  // -1: never drawn in time
    long settledKilobytes = -1;     // 2 s after the start
    long fadedKilobytes = -1;       // 2 s after a hover's label has faded in and out again
};

struct Figures {
    std::vector<double> drawn;
    std::vector<double> settled;
    std::vector<double> faded;
    // Each run beside the floor's run just before it: the machine's pace drifts between rounds
    // by more than the distance to the floor, but hardly between two neighbouring runs.
    std::vector<double> drawnRatios;
    std::vector<double> settledRatios;
    std::vector<double> fadedRatios;
    void Add(const Run& run, const Run& floor) {
        Keep(run.drawnMilliseconds, floor.drawnMilliseconds, drawn, drawnRatios);
        Keep(double(run.settledKilobytes), double(floor.settledKilobytes), settled, settledRatios);
        Keep(double(run.fadedKilobytes), double(floor.fadedKilobytes), faded, fadedRatios);
    }
    static void Keep(double figure, double floor, std::vector<double>& figures, std::vector<double>& ratios) {
        if (figure < 0) return;
        figures.push_back(figure);
        if (floor > 0) ratios.push_back(figure / floor);
    }
};

// The process's body window once its opaque point no longer shows what the screen showed there
// before the start: the window is shown and its picture is on the screen.
HWND WaitUntilDrawn(const PailwickProcess& program, const Framebuffer& screen, POINT face, const Rgb& before) {
    const double start = Now();
    while (Now() - start < kDrawnPatience && program.IsRunning()) {
        if (HWND window = FindBodyWindow(program.Id())) {
            RECT rect{};
            GetWindowRect(window, &rect);
            if (!(screen.Pixel(rect.left + face.x, rect.top + face.y) == before)) return window;
        }
        Sleep(1);
    }
    return nullptr;
}

long ResidentKilobytes(const PailwickProcess& program) {
    const int linuxId = FindLinuxProcess(program.folder() + "\\" + program.name() + ".exe");
    return linuxId ? ReadLinuxProcessStatus(linuxId).residentKilobytes : -1;
}

// Rests the pointer on the window until the label has faded in (the floor has none: the same
// time passes), takes it away, and lets the fade-out end.
void Hover(const PailwickProcess& program, HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    SendMouse(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, 0);
    WaitUntil([&] { return FindProcessWindow(program.Id(), [](HWND w) { return IsWindowVisible(w) && WindowTitle(w) == kLabelTitle; }) != nullptr; },
              kLabelPatience);
    PumpMessages(500);
    SendMouse(POINT{rect.right + 200, rect.bottom + 200}, 0);
    PumpMessages(kSettledMilliseconds);
}

// Both windows come up in the screen's top-left corner: the floor puts itself there, and the
// can's settings say so. Without the memory the program is told to exit once it is drawn.
Run Measure(const char* name, const char* program, const Framebuffer& screen, POINT face, bool withMemory) {
    PailwickProcess process(name, true, program);
    // The pointer away from where the window comes, so no hover starts before it is wanted.
    SendMouse(POINT{kCanSize + 300, kCanSize + 300}, 0);
    const Rgb before = screen.Pixel(face.x, face.y);
    Run run;
    const double start = Now();
    if (!process.Start()) return run;
    const HWND window = WaitUntilDrawn(process, screen, face, before);
    if (!window) return run;
    run.drawnMilliseconds = Now() - start;
    if (!withMemory) {
        if (!process.Exit(5000)) std::printf("%s did not exit\n", name);
        return run;
    }
    PumpMessages(DWORD(std::max(0.0, start + kSettledMilliseconds - Now())));
    run.settledKilobytes = ResidentKilobytes(process);
    Hover(process, window);
    run.fadedKilobytes = ResidentKilobytes(process);
    if (!process.Exit(5000)) std::printf("%s did not exit\n", name);
    return run;
}

// Medians of the figures, and the median of the ratios of the pairs.
void PrintRow(const char* name, const Figures& figures, const Figures& floor) {
    std::printf("%-26s %8.0f %8.0f %6.2f %9.0f %9.0f %6.2f %9.0f %9.0f %6.2f\n", name, MedianOf(figures.drawn),
                MedianOf(floor.drawn), MedianOf(figures.drawnRatios), MedianOf(figures.settled), MedianOf(floor.settled),
                MedianOf(figures.settledRatios), MedianOf(figures.faded), MedianOf(floor.faded),
                MedianOf(figures.fadedRatios));
}

}  // namespace

void BenchStartup() {
    Framebuffer screen;
    if (!screen.Open()) {
        std::printf("\nno framebuffer (PAILWICK_FRAMEBUFFER): no start-up table\n");
        return;
    }
    EmptyTrash();
    const POINT face = OpaqueCanPixel(kCanSize).at;
    // The can's settings key, removed before the first start and at the end.
    Profile profile("Pailwick");
    Figures first, later, floorFirst, floorLater;
    for (int round = 0; round < kRounds; ++round) {
        const bool withMemory = round < kMemoryRounds;
        const Run floorBeforeFirst = Measure("BareBin", "bench\\pailwick_bare_bin.exe", screen, face, withMemory);
        floorFirst.Add(floorBeforeFirst, Run());
        // A first start: no settings yet but those the table needs (no start-up fade, the label
        // for the hover, and the floor's place, where the screen is read), and no shortcut in the
        // Startup folder.
        profile.Clear();
        profile.SetInt("Status", "Effect", 0);
        profile.SetInt("Status", "ToolTip", 1);
        profile.SetInt("Position", "left", 0);
        profile.SetInt("Position", "top", 0);
        if (!DeleteFileW(StartupShortcutPath().c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
            std::printf("the Startup shortcut stays\n");
        first.Add(Measure("Pailwick", "Pailwick.exe", screen, face, withMemory), floorBeforeFirst);
        const Run floorBeforeLater = Measure("BareBin", "bench\\pailwick_bare_bin.exe", screen, face, withMemory);
        floorLater.Add(floorBeforeLater, Run());
        // What the first start saved at its exit, and the shortcut it made.
        later.Add(Measure("Pailwick", "Pailwick.exe", screen, face, withMemory), floorBeforeLater);
    }
    std::printf("\n%-26s %8s %8s %6s %9s %9s %6s %9s %9s %6s\n", "start-up (median of 30)", "shown ms", "floor", "ratio",
                "2 s kB", "floor", "ratio", "fade kB", "floor", "ratio");
    PrintRow("first start", first, floorFirst);
    PrintRow("later start", later, floorLater);
}
