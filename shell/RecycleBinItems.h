// The recycle bin's items as the shell's folder for it lists them, and putting some of them back.
#pragma once
#include "BinItemKeys.h"

#include "framework/ComPtr.h"

#include <windows.h>
#include <shlobj.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

struct ItemIdFree {
    void operator()(ITEMIDLIST* id) const { CoTaskMemFree(id); }
};
// An item's identifier within the bin's folder.
using ItemId = std::unique_ptr<ITEMIDLIST, ItemIdFree>;

// How many items the shell is given at a time when a drop recycles them or a put-back restores
// them: the end of the program waits for one such batch, never for a whole drop.
constexpr size_t kItemsAtOnce = 64;

// One item of the bin as its folder lists it: what the can keeps of it, and the folder's identifier
// for it now (Wine's differs for the same item from one listing to the next).
struct BinItem {
    KeptItem kept;
    ItemId id;
};

// What became of one item a put-back was asked for.
struct PutBackResult {
    enum Outcome {
        Back,
        // Something stands at its place now; it is not the can's to replace.
        PlaceTaken,
        // It has left the bin: emptied, or put back some other way.
        NotInBin,
        // Two or more items of the bin look the same and the shell names neither: either might be another's.
        NotToldApart,
        // The shell's restore did not bring it back.
        Refused,
        // Not tried: the program was ending. It is still in the bin.
        Stopped,
    };
    std::wstring originalPath;
    Outcome outcome;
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
    // shell's own restore, its folder made again where it has gone (as the shell's own restore does
    // on Windows); says what became of each, in their order. An item whose place is taken stays in
    // the bin: the shell would ask about replacing what stands there. The shell restores a batch
    // at a time; once `stop` is set no further batch begins.
    std::vector<PutBackResult> PutBack(const std::vector<KeptItem>& items, const std::atomic<bool>& stop) const;

private:
    std::wstring Column(const ITEMIDLIST* id, int column) const;
    std::wstring ParsingName(const ITEMIDLIST* id) const;
    // Restores the items through the shell's own command for them.
    void Restore(const std::vector<LPCITEMIDLIST>& ids) const;
    // The time of deletion to the second, where the shell gives it as a date (Windows does); empty
    // where it does not, and from then on for the rest of the listing (`unanswered`), with one trace.
    std::wstring DeletionTime(const ITEMIDLIST* id, bool& unanswered) const;

    ComPtr<IShellFolder2> folder;
    // The columns of the item's name, of the folder it was recycled from, of its time of deletion,
    // and of what else tells items of one place apart; -1 when the folder has no such column.
    int nameColumn = -1;
    int fromColumn = -1;
    int deletedColumn = -1;
    std::vector<int> detailColumns;
};

