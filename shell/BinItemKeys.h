// How the can knows again the items a drop sent to the recycle bin: by the bin's own name for each,
// with where it came from and when it was deleted as a check.
#pragma once
#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

// One item of the bin as the can keeps it: no shell object, only text.
struct KeptItem {
    // The bin's own name for the item (see BinItemKey); empty when the shell gives none.
    std::wstring key;
    // The place it was recycled from.
    std::wstring originalPath;
    // When it was deleted: to the second where the shell tells it, else as its date column shows it.
    std::wstring deleted;
    // Its other columns (size, time of writing), read only where it has no key: they then help
    // tell apart two items deleted from one place at the same shown time.
    std::wstring details;
};

// What one drop recycled, in the drop's order.
using KeptDrop = std::vector<KeptItem>;
// How many drops back Put back goes.
constexpr size_t kDropsKept = 10;

// The bin's own name for an item, unique among its items: the parsing name where that is a path
// (Windows gives the path of the item's own file in the recycle folder), else the file name that
// ends the item's identifier when it begins with the parsing name (Wine's folder gives the item's
// plain name, "back.txt", for every item from one place, and ends its identifier with the trash's
// own file name, "back.txt" or "back.txt-0d24eb7c"), else empty: a shell that tells neither.
// Wine's trash gives a name anew once its item has gone (after an emptying the next "back.txt" is
// "back.txt" again), so where the identifier holds, as Wine's does, the item's file data (its
// attributes, times to 100 ns and size) right before the original path, the key takes that data
// too, as text after a "|".
std::wstring BinItemKey(const std::wstring& parsingName, const std::wstring& originalPath, const BYTE* id,
                        size_t idSize);

// Paths name the same place whatever their letters' case: the same place, the same text here.
std::wstring PlaceKey(const std::wstring& path);
bool SamePlace(const std::wstring& a, const std::wstring& b);

// The same item of the bin: the same key with the same place and time of deletion; with no key,
// the same place and everything shown alike.
bool SameItem(const KeptItem& a, const KeptItem& b);

// The items of `after` that `before` does not hold: what came into the bin in between. With no
// key, each item of `before` stands for one alike.
std::vector<KeptItem> NewItems(std::vector<KeptItem> after, const std::vector<KeptItem>& before);

// Which item of the bin now is the kept one: its position in `present`, or why there is none.
struct FoundItem {
    enum Outcome { Found, NotInBin, NotToldApart } outcome;
    size_t at;
};
// A kept item is the one item of `present` that is the same (SameItem); none is not in the bin any
// more, two or more alike (only possible without a key) cannot be told apart, and then neither is
// taken: either might be another's.
FoundItem FindKept(const KeptItem& kept, const std::vector<KeptItem>& present);
