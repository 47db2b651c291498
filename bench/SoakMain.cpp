// Keeps the real can in steady use for a number of minutes and prints its resident memory each
// minute, with the slope after the warm-up: a file trashed every second by another program, the
// information label shown by a hover, the context menu opened and closed, a file dropped through X.
#include "ResidentMemory.h"
#include "Timing.h"
#include "framework/Text.h"
#include "support/MouseInput.h"
#include "support/PailwickProcess.h"
#include "support/ProcessWindows.h"
#include "support/Profile.h"
#include "support/Trash.h"
#include "support/XdndSource.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultMinutes = 60;
constexpr int kDefaultWarmUpMinutes = 5;
// A minute's trashing: the bin is emptied when it holds this many, so every minute looks alike.
constexpr int kBinHeld = 60;
constexpr char kLabelTitle[] = "PailwickLabelWnd";
constexpr POINT kAway{5, 5};

struct Activities {
    bool trash = true, hover = true, menu = true, drop = true;
};

// "trash,hover" and the like; every activity when none is named.
Activities ParseActivities(const char* list) {
    if (!list || !*list) return Activities{};
    const std::string names = std::string(",") + list + ",";
    const auto named = [&](const char* name) { return names.find(std::string(",") + name + ",") != std::string::npos; };
    return Activities{named("trash"), named("hover"), named("menu"), named("drop")};
}

// A whole number given as an argument or in the environment; the fallback when none is.
int Number(const char* text, int fallback) { return text && std::atoi(text) > 0 ? std::atoi(text) : fallback; }

struct Counts {
    int trashed = 0, labels = 0, menus = 0, drops = 0;
};

struct Sample {
    int minute;
    LinuxProcessStatus status;
    Counts counts;
};

// Kilobytes a minute: the least-squares line through the samples from the warm-up on.
double Slope(const std::vector<Sample>& samples, int fromMinute) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Sample& s : samples) {
        if (s.minute < fromMinute || s.status.residentKilobytes < 0) continue;
        const double x = s.minute, y = double(s.status.residentKilobytes);
        n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    return n < 2 ? 0 : (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

void PrintSample(const Sample& s) {
    std::printf("%6d %12ld %8d %8d %8d %8d %8d\n", s.minute, s.status.residentKilobytes, s.status.threads, s.counts.trashed,
                s.counts.labels, s.counts.menus, s.counts.drops);
    std::fflush(stdout);
}

class Soak {
public:
    Soak(const Activities& doing, PailwickProcess& pailwick, HWND body) : activities(doing), can(pailwick), window(body) {
        RECT rect{};
        GetWindowRect(window, &rect);
        centre = POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    // One second of use; the ten seconds of a round share out the hover, the menu and the drop.
    void Second(int second) {
        if (activities.trash) Trash();
        switch (second % 10) {
        case 0: if (activities.hover) SendMouse(centre, 0); break;
        case 2: if (activities.hover) EndHover(); break;
        case 3: if (activities.menu) OpenMenu(); break;
        case 4: if (activities.menu) CloseMenu(); break;
        case 6: if (activities.drop) Drop(); break;
        case 9: if (activities.drop) CountDrop(); break;
        }
        if (held >= kBinHeld) {
            EmptyTrash();
            held = 0;
        }
    }

    const Counts& counts() const { return done; }

private:
    bool Visible(const char* title, const char* className) const {
        return FindProcessWindow(can.Id(), [&](HWND w) {
                   return IsWindowVisible(w) && (!title || WindowTitle(w) == title) && (!className || WindowClass(w) == className);
               }) != nullptr;
    }

    void Trash() {
        if (TrashFile(files.WriteFile("soak" + std::to_string(serial++) + ".txt"))) ++done.trashed, ++held;
    }

    void EndHover() {
        if (Visible(kLabelTitle, nullptr)) ++done.labels;
        SendMouse(kAway, 0);
    }

    void OpenMenu() {
        SendMouse(centre, MOUSEEVENTF_RIGHTDOWN);
        SendMouse(centre, MOUSEEVENTF_RIGHTUP);
        SendMouse(kAway, 0);
    }

    // The menu's own loop takes the key from the thread's queue, whichever of its windows it names.
    void CloseMenu() {
        if (!Visible(nullptr, "#32768")) return;
        ++done.menus;
        PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
        WaitUntil([&] { return !Visible(nullptr, "#32768"); }, 2000);
    }

    void Drop() {
        dropped = Widen(files.WriteFile("drop" + std::to_string(serial++) + ".txt"));
        if (!StartXdndDrop(window, centre, {dropped})) dropped.clear();
    }

    void CountDrop() {
        if (!dropped.empty() && GetFileAttributesW(dropped.c_str()) == INVALID_FILE_ATTRIBUTES) ++done.drops, ++held;
        dropped.clear();
    }

    Activities activities;
    PailwickProcess& can;
    HWND window;
    POINT centre{};
    TempFolder files;
    std::wstring dropped;
    Counts done;
    int serial = 0, held = 0;
};

}  // namespace

// pailwick_soak.exe [minutes] [trash,hover,menu,drop]; or PAILWICK_SOAK_MINUTES and
// PAILWICK_SOAK_DOING, and PAILWICK_SOAK_WARMUP for the minutes the slope leaves out.
int main(int argc, char** argv) {
    const int minutes = Number(argc > 1 ? argv[1] : std::getenv("PAILWICK_SOAK_MINUTES"), kDefaultMinutes);
    const Activities activities = ParseActivities(argc > 2 ? argv[2] : std::getenv("PAILWICK_SOAK_DOING"));
    const int warmUp = std::min(Number(std::getenv("PAILWICK_SOAK_WARMUP"), kDefaultWarmUpMinutes), minutes / 2);

    Profile profile("Pailwick");
    profile.SetInt("Status", "ToolTip", 1);
    profile.SetInt("Status", "WindowLevel", 2);
    profile.SetInt("Status", "Startup", 0);
    EmptyTrash();
    PailwickProcess can;
    if (!can.Start()) return std::printf("Pailwick.exe did not start\n"), 1;
    const HWND body = can.WaitForWindow();
    const int linuxId = FindLinuxProcess(can.folder() + "\\" + can.name() + ".exe");
    if (!body || !linuxId) return std::printf("no window or no Linux process of the can\n"), 1;

    std::printf("soak of %d minutes:%s%s%s%s; the bin emptied at %d items\n", minutes, activities.trash ? " trash" : "",
                activities.hover ? " hover" : "", activities.menu ? " menu" : "", activities.drop ? " drop" : "", kBinHeld);
    std::printf("%6s %12s %8s %8s %8s %8s %8s\n", "minute", "VmRSS kB", "threads", "trashed", "labels", "menus", "drops");
    Soak soak(activities, can, body);
    std::vector<Sample> samples{{0, ReadLinuxProcessStatus(linuxId), soak.counts()}};
    PrintSample(samples.back());
    const double start = Now();
    for (int second = 0; second < minutes * 60; ++second) {
        soak.Second(second);
        const double next = start + (second + 1) * 1000.0;
        PumpMessages(DWORD(std::max(0.0, next - Now())));
        if ((second + 1) % 60 == 0) {
            samples.push_back({(second + 1) / 60, ReadLinuxProcessStatus(linuxId), soak.counts()});
            PrintSample(samples.back());
            if (!can.IsRunning()) return std::printf("the can ended\n"), 1;
        }
    }
    const long first = samples.front().status.residentKilobytes, last = samples.back().status.residentKilobytes;
    std::printf("\nVmRSS %ld kB at the start, %ld kB at the end; slope after a warm-up of %d minutes: %.1f kB a minute\n",
                first, last, warmUp, Slope(samples, warmUp));
    EmptyTrash();
    return 0;
}
