// The thread that hands drops to the shell, so that the window they were dropped on keeps answering
// however long the shell takes and whatever it asks.
#pragma once
#include "FileOperation.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

// Drops run one after another in the order they came, each posting `message` to the window when
// the shell is done with it, whatever the shell made of it. The worker remembers what the last
// drop recycled, so that it can be put back; a put-back runs in the same line, after the drops
// before it, and posts nothing.
class CDropWorker {
public:
    CDropWorker(std::shared_ptr<const FileOperation> shell, HWND window, UINT message);
    // Never waits for the shell: drops not begun are forgotten, a running one ends alone (or with
    // the process), holding everything it uses, and posts nothing more.
    ~CDropWorker();
    CDropWorker(const CDropWorker&) = delete;
    CDropWorker& operator=(const CDropWorker&) = delete;

    // Throws the names away after the drops before it: into the recycle bin, or for good.
    void Throw(std::vector<std::wstring> names, bool forGood);
    // True when the last drop that ran recycled something that was not put back or forgotten since,
    // and whose place is free: an item put back some other way stands there again, and one whose
    // place is taken is never put back over it.
    bool CanPutBack() const;
    // Puts back what the last drop recycled, once all drops before it ran; one level only.
    void PutBack();
    // What the last drop recycled has gone from the bin (it was emptied): nothing to put back.
    void Forget();

    struct Drop;
    struct Shared;

private:
    void Queue(Drop drop);

    std::shared_ptr<Shared> shared;
};
