// Files dropped on the can: into the recycle bin, or for good with a Shift key down.
#include "BodyDlg.h"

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

LRESULT CBodyDlg::OnDropDone() {
    // After every drop, whatever the shell made of it.
    if (sound) sounds.Play(fullSound);
    TrimWorkingSet();
    return 0;
}
