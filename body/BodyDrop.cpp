// Files dropped on the can: into the recycle bin, or for good with a Shift key down; and the last
// drop put back.
#include "BodyDlg.h"

#include "framework/WorkingSet.h"
#include "res/resource.h"
#include "shell/DropFiles.h"

namespace {

bool IsKeyDown(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

}  // namespace

void CBodyDlg::OnDropFiles(HDROP drop) {
    std::vector<std::wstring> names = DroppedNames(drop);
    DragFinish(drop);
    // Tested after the names were collected, as the user lets go.
    const bool forGood = IsKeyDown(VK_LSHIFT) || IsKeyDown(VK_RSHIFT);
    // However many names came and whatever the shell asks, the can answers meanwhile.
    if (!dropWorker) dropWorker = std::make_unique<CDropWorker>(fileOperation, GetSafeHwnd(), WM_DROPDONE);
    dropWorker->Throw(std::move(names), forGood);
}

// What the last drop recycled is still to be put back: the bin is not empty, nothing has put it
// back or emptied the bin since, and some item's place is still free.
bool CBodyDlg::CanPutBack() const { return dropWorker && !bin.IsEmpty() && dropWorker->CanPutBack(); }

void CBodyDlg::OnPutBack() {
    // The shell may take its time over the bin, so the worker does it, after any drop still running.
    if (CanPutBack()) dropWorker->PutBack();
}

LRESULT CBodyDlg::OnKeyDown(WPARAM key) {
    // Ctrl+Z undoes the last drop, as the shell's windows undo their last delete.
    if (key == 'Z' && GetKeyState(VK_CONTROL) < 0) OnPutBack();
    return 0;
}

LRESULT CBodyDlg::OnDropDone() {
    // After every drop, whatever the shell made of it.
    if (settings.sound) sounds.Play(settings.fullSound);
    TrimWorkingSetOf(hwnd);
    return 0;
}
