// The drop and the put-back of 500 files, each beside the shell's own call for the same items: one
// bare SHFileOperationW of the list, and one bare restore of the bin's items through their menu.
#include "PutBackBench.h"

#include "Timing.h"
#include "framework/ComInitialization.h"
#include "framework/ComPtr.h"
#include "shell/DropWorker.h"
#include "support/TempFolder.h"
#include "support/Trash.h"

#include <shlobj.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kFiles = 500;
// Each round measures the shell's call right before the can's, and the ratio is the median of the
// rounds' own: the machine's load changes from second to second.
constexpr int kRounds = 9;
constexpr UINT kDropDone = WM_APP + 1;
constexpr UINT kPutBackDone = WM_APP + 2;

// The one SHFileOperationW the drop stands beside, with the drop's own flags.
void BareDrop(const std::vector<std::wstring>& names) {
    std::wstring list;
    for (const std::wstring& name : names) list += name + L'\0';
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_WANTNUKEWARNING;
    SHFileOperationW(&operation);
}

// Every item of the bin restored at once through the menu its folder gives for all of them.
void BareRestore() {
    ComPtr<IShellFolder> desktop;
    ComPtr<IShellFolder> bin;
    ITEMIDLIST* location = nullptr;
    if (FAILED(SHGetDesktopFolder(desktop.put())) || SHGetFolderLocation(nullptr, CSIDL_BITBUCKET, nullptr, 0, &location))
        return;
    desktop->BindToObject(location, nullptr, IID_IShellFolder, reinterpret_cast<void**>(bin.put()));
    CoTaskMemFree(location);
    ComPtr<IEnumIDList> listing;
    if (!bin || bin->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS, listing.put()) != S_OK) return;
    std::vector<LPCITEMIDLIST> items;
    for (ITEMIDLIST* item = nullptr; listing->Next(1, &item, nullptr) == S_OK;) items.push_back(item);
    ComPtr<IContextMenu> menu;
    bin->GetUIObjectOf(nullptr, UINT(items.size()), items.data(), IID_IContextMenu, nullptr,
                       reinterpret_cast<void**>(menu.put()));
    HMENU commands = CreatePopupMenu();
    // The shell's restore is its menu's first command, on Wine as on Windows.
    if (menu && SUCCEEDED(menu->QueryContextMenu(commands, 0, 1, 0x7FFF, CMF_NORMAL))) {
        CMINVOKECOMMANDINFO invoke{};
        invoke.cbSize = sizeof invoke;
        invoke.fMask = CMIC_MASK_FLAG_NO_UI;
        invoke.lpVerb = MAKEINTRESOURCEA(GetMenuItemID(commands, 0) - 1);
        menu->InvokeCommand(&invoke);
    }
    DestroyMenu(commands);
    for (LPCITEMIDLIST item : items) CoTaskMemFree(const_cast<ITEMIDLIST*>(item));
}

// Until the worker has recorded what the drop recycled, the entry it offers is the drop's names.
void AwaitListing(const CDropWorker& worker) {
    while (worker.Offer().pending) Sleep(1);
}

// Waits for the worker's message to the window.
void AwaitMessage(HWND window, UINT message) {
    MSG received;
    while (GetMessageW(&received, window, message, message) > 0 && received.message != message) {
    }
}

int InPlace(const std::vector<std::wstring>& names) {
    int count = 0;
    for (const std::wstring& name : names) count += GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES;
    return count;
}

}  // namespace

void BenchDropAndPutBack() {
    const ComInitialization com;
    EmptyTrash();
    TempFolder folder;
    std::vector<std::wstring> names;
    for (int i = 0; i < kFiles; ++i) {
        const std::string path = folder.WriteFile("file" + std::to_string(i) + ".txt");
        names.push_back(std::wstring(path.begin(), path.end()));
    }
    const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    std::vector<double> bareDrop, drop, listed, bareRestore, putBack, dropRatios, putBackRatios;
    int missing = 0;
    for (int round = 0; round < kRounds; ++round) {
        double start = Now();
        BareDrop(names);
        bareDrop.push_back(Now() - start);
        start = Now();
        BareRestore();
        bareRestore.push_back(Now() - start);
        missing += kFiles - InPlace(names);
        // A worker of its own each round: the put-back returns this round's drop alone.
        CDropWorker worker(SystemFileOperation(), window, kDropDone, kPutBackDone);
        start = Now();
        worker.Throw(names, false);
        AwaitMessage(window, kDropDone);
        drop.push_back(Now() - start);
        AwaitListing(worker);
        listed.push_back(Now() - start);
        start = Now();
        worker.PutBack();
        AwaitMessage(window, kPutBackDone);
        putBack.push_back(Now() - start);
        missing += kFiles - InPlace(names);
        dropRatios.push_back(drop.back() / bareDrop.back());
        putBackRatios.push_back(putBack.back() / bareRestore.back());
    }
    DestroyWindow(window);
    std::printf("\n%-34s %6s %12s %12s %8s %12s\n", "drop and put back (median of 9, ms)", "files", "the can",
                "bare shell", "ratio", "and listed");
    std::printf("%-34s %6d %12.1f %12.1f %8.2f %12.1f\n", "drop / SHFileOperationW", kFiles, MedianOf(drop),
                MedianOf(bareDrop), MedianOf(dropRatios), MedianOf(listed));
    std::printf("%-34s %6d %12.1f %12.1f %8.2f\n", "put back / one restore", kFiles, MedianOf(putBack),
                MedianOf(bareRestore), MedianOf(putBackRatios));
    if (missing) std::printf("%d files did not come back\n", missing);
    EmptyTrash();
}
