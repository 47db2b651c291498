// Files dropped on the can: into the recycle bin, or for good with a Shift key down; and the drops
// put back.
#include "BodyDlg.h"
#include "PutBackReport.h"

#include "framework/WorkingSet.h"
#include "res/resource.h"
#include "shell/DropFiles.h"

namespace {

bool IsKeyDown(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

}  // namespace

CDropWorker& CBodyDlg::DropWorker() {
    if (!dropWorker)
        dropWorker = std::make_unique<CDropWorker>(fileOperation, GetSafeHwnd(), WM_DROPDONE, WM_PUTBACKDONE,
                                                   std::move(settings.putBack));
    return *dropWorker;
}

void CBodyDlg::OnDropFiles(HDROP drop) {
    std::vector<std::wstring> names = DroppedNames(drop);
    DragFinish(drop);
    // Tested after the names were collected, as the user lets go.
    const bool forGood = IsKeyDown(VK_LSHIFT) || IsKeyDown(VK_RSHIFT);
    // However many names came and whatever the shell asks, the can answers meanwhile.
    DropWorker().Throw(std::move(names), forGood);
}

PutBackOffer CBodyDlg::PutBackOffered() const {
    if (!dropWorker) return {};
    PutBackOffer offer = dropWorker->Offer();
    // Emptied since, by anyone, and not yet told to the worker.
    if (!offer.pending && bin.IsEmpty()) return {};
    return offer;
}

void CBodyDlg::OnPutBack() {
    // The shell may take its time over the bin, so the worker does it, after any drop still
    // running: a put-back chosen while the drop's items are still being listed waits for them.
    if (PutBackOffered().count) dropWorker->PutBack();
}

LRESULT CBodyDlg::OnKeyDown(WPARAM key) {
    // Ctrl+Z undoes the last drop, as the shell's windows undo their last delete.
    if (key == 'Z' && GetKeyState(VK_CONTROL) < 0) OnPutBack();
    return 0;
}

LRESULT CBodyDlg::OnDropDone(WPARAM number) {
    lastDropDone = number;
    // An answer begun before the drop ended may find the bin as it was before it; such an answer
    // must not read as an emptying that took the drop's items.
    bin.LookAnew();
    // After every drop, whatever the shell made of it.
    if (settings.playSounds) sounds.Play(settings.fullSound);
    TrimWorkingSetOf(hwnd);
    return 0;
}

LRESULT CBodyDlg::OnPutBackDone() {
    if (!dropWorker) return 0;
    const std::wstring report = PutBackReport(dropWorker->TakeReport(), languageTable);
    // Everything came back: nothing to say. At the end of the program nobody is told.
    if (!report.empty() && !programEnding) ownDialogs.Tell(GetSafeHwnd(), report, MB_OK | MB_ICONINFORMATION);
    return 0;
}
