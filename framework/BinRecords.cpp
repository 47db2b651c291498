// The turns the program's own readers and removers of recycle-bin records take.
#include "BinRecords.h"

std::shared_mutex& BinRecordsLock() {
    static std::shared_mutex lock;
    return lock;
}
