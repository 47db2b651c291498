// Files dropped on the can, into the recycle bin or for good with a Shift key down, and the drops
// put back: the worker that hands them to the shell, made at the first need, and what is left to
// put back between runs.
#pragma once
#include "shell/DropWorker.h"
#include "shell/FileOperation.h"

#include <windows.h>

#include <memory>
#include <vector>

class CCanDrops {
public:
    // The window receives the worker's messages, WM_DROPDONE and WM_PUTBACKDONE.
    explicit CCanDrops(std::shared_ptr<const FileOperation> shell) : fileOperation(std::move(shell)) {}

    // The drops an earlier run left to put back, oldest first, read with the settings.
    void Keep(std::vector<KeptDrop> drops) { kept = std::move(drops); }
    // Once the can shows: of the drops kept, those whose items have left the bin meanwhile go.
    void Resume(HWND window);
    // Throws the files away after the drops before it; the shift keys are read as the user lets go.
    void OnDropFiles(HWND window, HDROP drop);
    // What Put back returns now; nothing while the bin shows empty and no drop is on its way.
    PutBackOffer Offered(bool binEmpty) const;
    // Put back and Ctrl+Z: the worker puts back, after any drop still running, what Offered names.
    void OnPutBack(bool binEmpty);
    LRESULT OnKeyDown(WPARAM key, bool binEmpty);
    // The shell is done with drop `number`; a bin seen empty after it has lost the drop's items.
    void OnDropDone(WPARAM number) { lastDone = number; }
    // Emptied by anyone: what the drops done by now recycled has gone, and an item recycled later
    // from one of their places is not theirs.
    void OnBinEmpty();
    std::vector<PutBackResult> TakeReport();
    // The shell finishes the items it has in hand, within a bound; what is left to put back then
    // is what the next run resumes. A second call gives the same.
    std::vector<KeptDrop> Stop();

private:
    CDropWorker& Worker(HWND window);

    std::shared_ptr<const FileOperation> fileOperation;
    // Until the worker is made, what an earlier run left; once it has stopped, what it left.
    std::vector<KeptDrop> kept;
    std::unique_ptr<CDropWorker> worker;
    WPARAM lastDone = 0;
};
