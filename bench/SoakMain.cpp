// Keeps the real can in steady use for a number of minutes and prints its resident memory each
// minute, with the slope after the warm-up: a file trashed every second by another program, the
// information label shown by a hover, the context menu opened and closed, a file dropped through X,
// and once a minute that drop put back.
// With PAILWICK_SOAK_ASKED naming a file that scripts/soak.sh keeps the count in, each minute also
// tells how often the can asked the shell what the recycle bin holds (Wine's trace of each call).
#include "ResidentMemory.h"
#include "Timing.h"
#include "framework/Text.h"
#include "render/LabelTitle.h"
#include "res/resource.h"
#include "support/MouseInput.h"
#include "support/PailwickProcess.h"
#include "support/ProcessWindows.h"
#include "support/Profile.h"
#include "support/Trash.h"
#include "support/XdndSource.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultMinutes = 60;
constexpr int kDefaultWarmUpMinutes = 5;
// A minute's trashing: the bin is emptied when it holds this many, so every minute looks alike.
constexpr int kDefaultBinHeld = 60;
constexpr POINT kAway{5, 5};

struct Activities {
    bool trash = true, hover = true, menu = true, drop = true, putBack = true;
};

// "trash,hover" and the like; every activity when none is named. A put-back returns a drop, so it
// runs only with the drops.
Activities ParseActivities(const char* list) {
    if (!list || !*list) return Activities{};
    const std::string names = std::string(",") + list + ",";
    const auto named = [&](const char* name) { return names.find(std::string(",") + name + ",") != std::string::npos; };
    return Activities{named("trash"), named("hover"), named("menu"), named("drop"), named("drop") && named("putback")};
}

// A whole number given as an argument or in the environment; the fallback when none is.
int Number(const char* text, int fallback) { return text && std::atoi(text) > 0 ? std::atoi(text) : fallback; }

struct Counts {
    int trashed = 0, labels = 0, menus = 0, drops = 0, putBacks = 0;
};

// The end of a minute, and the lowest reading of the seconds before it: a fade or a drop that
// happens to run at the minute's end holds a thread stack that is gone a moment later.
struct Sample {
    int minute;
    long endKilobytes, lowestKilobytes;
    int threads;
    Counts counts;
    long asked;  // the shell's recycle-bin questions so far, -1 when not counted
};

// The calls the trace filter has counted so far, written over as it counts; -1 without one.
long AskedSoFar(const char* countFile) {
    if (!countFile) return -1;
    std::ifstream file(countFile);
    long asked = 0;
    return file >> asked ? asked : 0;
}

// Kilobytes a minute: the least-squares line through the samples from the warm-up on.
double Slope(const std::vector<Sample>& samples, int fromMinute, long Sample::*value) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Sample& s : samples) {
        if (s.minute < fromMinute) continue;
        const double x = s.minute, y = double(s.*value);
        n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    return n < 2 ? 0 : (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// A drop's or a put-back's thread, whose stack is about a megabyte, may live through a whole minute
// and lift that minute's lowest reading into a band above the others. The lower band: the minutes
// whose lowest reading lies within this much of the lowest from then on.
constexpr long kBandKilobytes = 600;

// The lower band's own slope after the warm-up, and how many minutes lie in it.
double LowerBandSlope(const std::vector<Sample>& samples, int fromMinute, int& minutesInBand) {
    std::vector<Sample> band;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (samples[i].minute < fromMinute) continue;
        long lowestFromThen = LONG_MAX;
        for (size_t j = i; j < samples.size(); ++j) lowestFromThen = std::min(lowestFromThen, samples[j].lowestKilobytes);
        if (samples[i].lowestKilobytes - lowestFromThen < kBandKilobytes) band.push_back(samples[i]);
    }
    minutesInBand = int(band.size());
    return Slope(band, fromMinute, &Sample::lowestKilobytes);
}

void PrintSample(const Sample& s) {
    std::printf("%6d %10ld %10ld %8d %8d %8d %8d %8d %8d %8ld\n", s.minute, s.endKilobytes, s.lowestKilobytes, s.threads,
                s.counts.trashed, s.counts.labels, s.counts.menus, s.counts.drops, s.counts.putBacks, s.asked);
    std::fflush(stdout);
}

class Soak {
public:
    Soak(const Activities& doing, int binHeld, PailwickProcess& pailwick, HWND body)
        : activities(doing), binLimit(binHeld), can(pailwick), window(body) {
        RECT rect{};
        GetWindowRect(window, &rect);
        centre = POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    // One second of use; the ten seconds of a round share out the hover, the menu and the drop, and
    // the last round of a minute puts its drop back.
    void Second(int second) {
        if (activities.trash) Trash();
        switch (second % 10) {
        case 0: if (activities.hover) SendMouse(centre, 0); break;
        case 2: if (activities.hover) EndHover(); break;
        case 3: if (activities.menu) OpenMenu(); break;
        case 4: if (activities.menu) CloseMenu(); break;
        case 6: if (activities.drop) Drop(); break;
        case 9:
            if (activities.drop) CountDrop();
            if (activities.putBack && second % 60 == 59) PutBack();
            break;
        }
        if (activities.putBack && second % 60 == 1) CountPutBack();
        // Only between rounds' work: an emptying while a drop or a put-back is on its way would
        // leave the can a put-back that cannot be done, which it reports in a message box that
        // then stays open for the rest of the soak.
        if (binLimit && held >= binLimit && second % 10 == 2) {
            EmptyTrash();
            held = 0;
            recycled.clear();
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
        if (!dropped.empty() && GetFileAttributesW(dropped.c_str()) == INVALID_FILE_ATTRIBUTES) {
            ++done.drops, ++held;
            recycled = dropped;
        }
        dropped.clear();
    }

    // As the menu's Put back does; a drop emptied from the bin since is not there to put back.
    void PutBack() {
        if (!recycled.empty()) PostMessageA(window, WM_COMMAND, IDM_PUT_BACK, 0);
    }

    // The file stands in its place again; taken away, so that the folder does not fill.
    void CountPutBack() {
        if (!recycled.empty() && GetFileAttributesW(recycled.c_str()) != INVALID_FILE_ATTRIBUTES) {
            ++done.putBacks, --held;
            DeleteFileW(recycled.c_str());
        }
        recycled.clear();
    }

    Activities activities;
    int binLimit;
    PailwickProcess& can;
    HWND window;
    POINT centre{};
    TempFolder files;
    std::wstring dropped;
    // The last drop's file while it is in the bin and may be put back.
    std::wstring recycled;
    Counts done;
    int serial = 0, held = 0;
};

}  // namespace

// pailwick_soak.exe [minutes] [trash,hover,menu,drop,putback]; or PAILWICK_SOAK_MINUTES and
// PAILWICK_SOAK_DOING; PAILWICK_SOAK_WARMUP for the minutes the slope leaves out, PAILWICK_SOAK_BIN
// for the items at which the bin is emptied (0: never); PAILWICK_SOAK_BARE soaks the bare baseline
// (bench/BareBin.cpp) in the can's place.
int main(int argc, char** argv) {
    const int minutes = Number(argc > 1 ? argv[1] : std::getenv("PAILWICK_SOAK_MINUTES"), kDefaultMinutes);
    const Activities activities = ParseActivities(argc > 2 ? argv[2] : std::getenv("PAILWICK_SOAK_DOING"));
    const int warmUp = std::min(Number(std::getenv("PAILWICK_SOAK_WARMUP"), kDefaultWarmUpMinutes), minutes / 2);
    const char* binText = std::getenv("PAILWICK_SOAK_BIN");
    const int binHeld = binText ? std::atoi(binText) : kDefaultBinHeld;

    Profile profile("Pailwick");
    profile.SetInt("Status", "ToolTip", 1);
    profile.SetInt("Status", "WindowLevel", 2);
    profile.SetInt("Status", "Startup", 0);
    EmptyTrash();
    // The bare baseline instead of the can, for telling Wine's memory from the program's.
    const bool bare = std::getenv("PAILWICK_SOAK_BARE") != nullptr;
    PailwickProcess can(bare ? "BareBin" : "Pailwick", true, bare ? "bench\\pailwick_bare_bin.exe" : "Pailwick.exe");
    // Only the can's own calls are traced; the soak's emptying asks the bin too.
    const char* askedFile = std::getenv("PAILWICK_SOAK_ASKED");
    Environment environment;
    if (askedFile) environment.push_back({"WINEDEBUG", "-all,trace+recyclebin"});
    if (bare) environment.push_back({"PAILWICK_BARE_EVERY_SECOND", "1"});
    // The floor of a can whose drops can be put back lists the bin around each drop, as the can does.
    if (bare && activities.putBack) environment.push_back({"PAILWICK_BARE_LISTS", "1"});
    if (!can.Start(environment)) return std::printf("%s did not start\n", can.name().c_str()), 1;
    const HWND body = can.WaitForWindow();
    const int linuxId = FindLinuxProcess(can.folder() + "\\" + can.name() + ".exe");
    if (!body || !linuxId) return std::printf("no window or no Linux process of the can\n"), 1;

    std::printf("soak of %s, %d minutes:%s%s%s%s%s; the bin emptied at %d items (0: never)\n", can.name().c_str(), minutes,
                activities.trash ? " trash" : "", activities.hover ? " hover" : "", activities.menu ? " menu" : "",
                activities.drop ? " drop" : "", activities.putBack ? " putback" : "", binHeld);
    std::printf("%6s %10s %10s %8s %8s %8s %8s %8s %8s %8s\n", "minute", "VmRSS kB", "lowest kB", "threads", "trashed", "labels",
                "menus", "drops", "putbacks", "asked");
    Soak soak(activities, binHeld, can, body);
    const LinuxProcessStatus begin = ReadLinuxProcessStatus(linuxId);
    std::vector<Sample> samples{{0, begin.residentKilobytes, begin.residentKilobytes, begin.threads, soak.counts(), AskedSoFar(askedFile)}};
    PrintSample(samples.back());
    long lowest = LONG_MAX;
    const double start = Now();
    for (int second = 0; second < minutes * 60; ++second) {
        soak.Second(second);
        const double next = start + (second + 1) * 1000.0;
        PumpMessages(DWORD(std::max(0.0, next - Now())));
        const LinuxProcessStatus now = ReadLinuxProcessStatus(linuxId);
        if (now.residentKilobytes < 0) return std::printf("the can ended\n"), 1;
        lowest = std::min(lowest, now.residentKilobytes);
        if ((second + 1) % 60 == 0) {
            samples.push_back({(second + 1) / 60, now.residentKilobytes, lowest, now.threads, soak.counts(), AskedSoFar(askedFile)});
            PrintSample(samples.back());
            lowest = LONG_MAX;
        }
    }
    std::printf("\nVmRSS %ld kB at the start, %ld kB at the end (lowest of the last minute %ld kB)\n",
                samples.front().endKilobytes, samples.back().endKilobytes,
                samples.back().lowestKilobytes);
    std::printf("slope after a warm-up of %d minutes: %.1f kB a minute at the minutes' ends, %.1f kB a minute of "
                "their lowest\n",
                warmUp, Slope(samples, warmUp, &Sample::endKilobytes), Slope(samples, warmUp, &Sample::lowestKilobytes));
    int inBand = 0;
    const double bandSlope = LowerBandSlope(samples, warmUp, inBand);
    std::printf("the lower band (%d of the %d minutes after the warm-up): %.1f kB a minute\n", inBand,
                samples.back().minute - warmUp + 1, bandSlope);
    if (askedFile) {
        const double minutesCounted = samples.back().minute - warmUp;
        const long asked = samples.back().asked - samples[size_t(warmUp)].asked;
        std::printf("the can asked the shell what the bin holds %ld times after the warm-up, %.1f a minute\n", asked,
                    minutesCounted > 0 ? asked / minutesCounted : 0.0);
    }
    EmptyTrash();
    return 0;
}
