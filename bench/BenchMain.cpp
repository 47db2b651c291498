// Prints the median cost of one can drawing and of one recycle-bin question, under this machine's Wine.
#include "body/BodyDlg.h"
#include "recyclebin/RecycleBinQuery.h"
#include "render/CanPicture.h"
#include "render/CanWindow.h"
#include "render/Gdiplus.h"
#include "support/TempFolder.h"
#include "support/Trash.h"
#include "Timing.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    folder.erase(folder.find_last_of('\\'));
    return folder.substr(0, folder.find_last_of('\\'));  // the build folder, above bench\.
}

void BenchDrawing() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "PailwickBench";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(WS_EX_LAYERED | WS_EX_TOOLWINDOW, windowClass.lpszClassName, "", WS_POPUP | WS_VISIBLE, 100,
                                  100, 256, 256, nullptr, nullptr, windowClass.hInstance, nullptr);
    std::printf("%-28s %6s %12s %12s\n", "drawing (median of 200)", "size", "render ms", "DrawCan ms");
    for (const char* name : {"empty", "full"}) {
        const std::wstring picture = Widen(ProgramFolder() + "\\icon\\" + name + ".png");
        const PictureBounds bounds{0, 0, 256, 256};
        for (int size : {48, 128, 256}) {
            const double render = Median(200, [&] { RenderCan(picture, FitPicture(bounds, size)); });
            CCanPictureCache pictures;
            const double draw = Median(200, [&] { UpdateCanWindow(window, pictures, picture, bounds, size, 255); });
            std::printf("%-28s %6d %12.3f %12.3f\n", name, size, render, draw);
        }
    }
    DestroyWindow(window);
}

// Adds items to the recycle bin until it holds `target`, a thousand files to a shell call.
void FillTrash(const TempFolder& folder, int& held, int target) {
    while (held < target) {
        const int batch = std::min(1000, target - held);
        std::string list;
        for (int i = 0; i < batch; ++i) list += folder.WriteFile("item" + std::to_string(held + i) + ".txt") + '\0';
        list.pop_back();  // TrashFile adds the list's final terminator
        TrashFile(list);
        held += batch;
    }
}

void BenchQueries() {
    EmptyTrash();
    TempFolder folder;
    int held = 0;
    std::printf("\n%-28s %6s %12s %12s\n", "recycle bin (median of 50)", "items", "empty? ms", "totals ms");
    for (int items : {0, 100, 10000}) {
        const double fillStart = Now();
        FillTrash(folder, held, items);
        const double filled = Now() - fillStart;
        const RecycleBinTotals totals = QueryRecycleBinTotals();
        const double empty = Median(50, [] { IsRecycleBinEmptyByShell(SystemDrives()); });
        const double sums = Median(50, [] { QueryRecycleBinTotals(); });
        std::printf("%-28s %6d %12.3f %12.3f   (holds %d items, %lld bytes; filling took %.0f ms)\n", "shell", items, empty,
                    sums, totals.itemCount, static_cast<long long>(totals.totalBytes), filled);
    }
    EmptyTrash();
}

}  // namespace

int main() {
    GdiplusSession gdiplus;
    gdiplus.Startup();
    BenchDrawing();
    BenchQueries();
    return 0;
}
