// The turns the program's own readers and removers of recycle-bin records take.
#pragma once
#include <shared_mutex>

// Wine keeps each recycled item's record in a file that its bin questions open to read, and a
// record open that way cannot be deleted: the shell's restore then brings the item back but leaves
// its record behind, an item of the bin with nothing in it. The program's questions hold this
// shared while they read the bin; its restores hold it alone.
std::shared_mutex& BinRecordsLock();
