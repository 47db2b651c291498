// Files dropped on the can and the drops put back.
#include "CanDrops.h"

#include "res/resource.h"
#include "shell/DropFiles.h"

namespace {

bool IsKeyDown(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

}  // namespace

CDropWorker& CCanDrops::Worker(HWND window) {
    if (!worker)
        worker = std::make_unique<CDropWorker>(fileOperation, window, WM_DROPDONE, WM_PUTBACKDONE, std::move(kept));
    return *worker;
}

void CCanDrops::Resume(HWND window) {
    if (!kept.empty()) Worker(window).ForgetLeft();
}

void CCanDrops::OnDropFiles(HWND window, HDROP drop) {
    std::vector<std::wstring> names = DroppedNames(drop);
    DragFinish(drop);
    // Tested after the names were collected, as the user lets go.
    const bool forGood = IsKeyDown(VK_LSHIFT) || IsKeyDown(VK_RSHIFT);
    // However many names came and whatever the shell asks, the can answers meanwhile.
    Worker(window).Throw(std::move(names), forGood);
}

PutBackOffer CCanDrops::Offered(bool binEmpty) const {
    if (!worker) return {};
    PutBackOffer offer = worker->Offer();
    // Emptied since, by anyone, and not yet told to the worker.
    if (!offer.pending && binEmpty) return {};
    return offer;
}

void CCanDrops::OnPutBack(bool binEmpty) {
    // The shell may take its time over the bin, so the worker does it, after any drop still
    // running: a put-back chosen while the drop's items are still being listed waits for them.
    if (Offered(binEmpty).count) worker->PutBack();
}

LRESULT CCanDrops::OnKeyDown(WPARAM key, bool binEmpty) {
    // Ctrl+Z undoes the last drop, as the shell's windows undo their last delete.
    if (key == 'Z' && GetKeyState(VK_CONTROL) < 0) OnPutBack(binEmpty);
    return 0;
}

void CCanDrops::OnBinEmpty() {
    if (worker) worker->Forget(lastDone);
}

std::vector<PutBackResult> CCanDrops::TakeReport() { return worker ? worker->TakeReport() : std::vector<PutBackResult>{}; }

std::vector<KeptDrop> CCanDrops::Stop() {
    // The end of the session stops the drops as it comes, and the window's end stops them again.
    if (worker) {
        worker->Stop();
        kept = worker->Kept();
        worker.reset();
    }
    return kept;
}
