// The thread that hands drops to the shell, so that the window they were dropped on keeps answering
// however long the shell takes and whatever it asks; and that puts back what drops recycled.
#pragma once
#include "BinItemKeys.h"
#include "FileOperation.h"
#include "RecycleBinItems.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

// What Put back would return now: the items of the newest drop still to put back (none: nothing).
struct PutBackOffer {
    size_t count = 0;
    // The one item's file name, when the drop recycled one.
    std::wstring onlyName;
    // The drop is still with the shell: the bin may not show its items yet.
    bool pending = false;
};

// Drops and put-backs run one after another in the order they came. After each drop, whatever the
// shell made of it, the worker posts `dropMessage` with the drop's number (counted from 1) as its
// wParam, and then lists what the drop recycled; after each put-back, `putBackMessage`, with a report to take when something did not come
// back. The worker remembers what the last ten drops recycled (a drop for good, nothing), only as
// the bin's names and the places of their items.
class CDropWorker {
public:
    // The drops to put back, oldest first, that an earlier run left (see Kept).
    CDropWorker(std::shared_ptr<const FileOperation> shell, HWND window, UINT dropMessage, UINT putBackMessage,
                std::vector<KeptDrop> kept = {});
    // Drops and put-backs not begun are forgotten; a running one stops between the items the shell
    // is given at a time, so that the bin never keeps a record of an item without the item. The
    // wait is bounded: a shell still busy after it (asking its question, copying a large folder)
    // ends alone, or with the process, holding everything it uses, and posts nothing more.
    ~CDropWorker() { Stop(); }
    CDropWorker(const CDropWorker&) = delete;
    CDropWorker& operator=(const CDropWorker&) = delete;

    // What the destructor does, so that the drops still to put back can be read afterwards.
    void Stop();

    // Throws the names away after the drops before it: into the recycle bin, or for good.
    void Throw(std::vector<std::wstring> names, bool forGood);
    // A drop into the bin not yet done, as its names count; else the newest drop still remembered
    // with an item whose place is free: an item put back some other way stands there again, and
    // one whose place is taken is never put back over it.
    PutBackOffer Offer() const;
    // Puts back, once the drops before it have run, the newest drop that Offer names then, as much of
    // it as is still in the bin; a drop none of whose items is left in the bin is passed over for
    // the one before it.
    void PutBack();
    // Looks, after what runs before it, for the remembered drops none of whose items is in the bin
    // any more, and forgets them.
    void ForgetLeft();
    // The bin was found empty after drop number `lastDone` had ended: everything it and the drops
    // before it recycled has gone, and a later item of the same name is not theirs.
    void Forget(WPARAM lastDone);
    // What became of each item of the drop the last put-back returned, in the drop's order (empty
    // when there was none to put back, and once taken).
    std::vector<PutBackResult> TakeReport();
    // The drops still to put back, oldest first, to be kept until the next run.
    std::vector<KeptDrop> Kept() const;

    struct Job;
    struct Shared;

private:
    void Queue(Job job);

    std::shared_ptr<Shared> shared;
};
