// Prints what the folder way costs: one poll of a recycle folder with few or many items, and
// the drive-wide search of a large tree against a bare directory walk of the same tree.
//   pailwick_folder_bench poll          the poll, with 5 and with 10,000 entries
//   pailwick_folder_bench search DIR    the drive-wide search below DIR, for a SID it never finds
//   pailwick_folder_bench walk DIR      a plain recursive FindFirstFileA walk below DIR
// Each of the last two runs in a process of its own, so its peak working set is its own.
#include "framework/Text.h"
#include "recyclebin/RecycleFolderCount.h"
#include "recyclebin/RecycleFolderScan.h"
#include "support/TempFolder.h"
#include "Timing.h"

#include <psapi.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kTreeRuns = 3;

double PeakWorkingSetMiB() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return double(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

// The walk the search is measured against: every directory, nothing else looked at.
long BareWalk(const std::string& dir) {
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((dir + "\\*.*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return 0;
    long directories = 0;
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || std::strcmp(entry.cFileName, ".") == 0 ||
            std::strcmp(entry.cFileName, "..") == 0)
            continue;
        directories += 1 + BareWalk(dir + "\\" + entry.cFileName);
    } while (FindNextFileA(find, &entry));
    FindClose(find);
    return directories;
}

void BenchPoll() {
    std::printf("%-28s %8s %12s\n", "folder-way poll (median of 200)", "entries", "poll ms");
    TempFolder folder;
    CStringList folders;
    folders.AddTail(Widen(folder / "RECYCLER"));
    int files = 0;
    for (int entries : {5, 10000}) {
        // The two dot entries count too.
        for (; files < entries - 2; ++files) folder.WriteFile("RECYCLER\\Dc" + std::to_string(files) + ".txt");
        const double poll = Median(200, [&] { InspectRecycleFolders(folders); });
        std::printf("%-28s %8d %12.4f\n", "recycle folder", entries, poll);
    }
}

void BenchTree(const char* mode, const std::string& tree) {
    const bool search = std::strcmp(mode, "search") == 0;
    long directories = 0;
    const double ms = Median(kTreeRuns, [&] {
        if (search) {
            CStringList found;
            FindRecycleFolder(Widen(tree), L"S-1-5-21-0-0-0-1000", found);
        } else {
            directories = BareWalk(tree);
        }
    });
    std::printf("%-28s %8s %12.1f %14.1f", search ? "drive-wide search" : "bare FindFirstFileA walk", "", ms,
                PeakWorkingSetMiB());
    if (!search) std::printf("   (%ld directories)", directories);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "poll") == 0) {
        BenchPoll();
        return 0;
    }
    if (argc == 3 && (std::strcmp(argv[1], "search") == 0 || std::strcmp(argv[1], "walk") == 0)) {
        BenchTree(argv[1], argv[2]);
        return 0;
    }
    std::fprintf(stderr, "usage: pailwick_folder_bench poll | search DIR | walk DIR\n");
    return 2;
}
