// The recycle bin's items as the shell's folder for it lists them, and putting some of them back.
#pragma once
#include "framework/ComPtr.h"

#include <windows.h>
#include <shlobj.h>

#include <memory>
#include <string>
#include <vector>

struct ItemIdFree {
    void operator()(ITEMIDLIST* id) const { CoTaskMemFree(id); }
};
// An item's identifier within the bin's folder.
using ItemId = std::unique_ptr<ITEMIDLIST, ItemIdFree>;

// One item of the bin: the place it was recycled from, what the shell shows of it (when it was
// deleted, to the second where the shell tells it, else as its date column shows it; its size;
// when it was written), and the shell's name for it in the bin. The shell's
// identifiers do not tell items apart (Wine's differ for the same item from one listing to the
// next), so an item is known by its place and what the shell shows of it.
struct BinItem {
    std::wstring originalPath;
    std::wstring shown;
    ItemId id;
};

// The shell's folder of the recycle bin, for the thread that opened it (with COM running there).
class CRecycleBinFolder {
public:
    CRecycleBinFolder();
    CRecycleBinFolder(const CRecycleBinFolder&) = delete;
    CRecycleBinFolder& operator=(const CRecycleBinFolder&) = delete;

    // The items that came from one of `paths` (full paths, compared regardless of case). Empty
    // when the shell gives no folder for the bin.
    std::vector<BinItem> ItemsFrom(const std::vector<std::wstring>& paths) const;
    // Puts back those of `items` that are still in the bin, each to its original place through the
    // shell's own restore. An item whose place is taken now stays in the bin: the shell would ask
    // about replacing what stands there, and it is not the can's to replace. So does an item that
    // the bin now holds twice alike: either might be another's.
    void PutBack(const std::vector<BinItem>& items) const;

private:
    std::wstring Column(const ITEMIDLIST* id, int column) const;
    // The time of deletion to the second, where the shell gives it as a date (Windows does); empty
    // where it does not, with one trace for the listing.
    std::wstring DeletionTime(const ITEMIDLIST* id, bool& traced) const;

    ComPtr<IShellFolder2> folder;
    // The columns of the item's name, of the folder it was recycled from, and of what tells items
    // of one place apart; -1 when the folder has no such column.
    int nameColumn = -1;
    int fromColumn = -1;
    std::vector<int> shownColumns;
};

// The items of `items` that `known` does not hold, each item of `known` standing for one alike:
// what came into the bin after `known` was listed.
std::vector<BinItem> Without(std::vector<BinItem> items, const std::vector<BinItem>& known);
