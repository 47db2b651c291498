// Files dropped on the can: into the recycle bin, or for good with a Shift key down.
#include "BodyDlg.h"

#include "shell/DropFiles.h"

namespace {

bool IsKeyDown(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

}  // namespace

void CBodyDlg::OnDropFiles(HDROP drop) {
    const std::wstring names = DroppedNameList(drop);
    DragFinish(drop);
    // Tested after the names were collected, as the user lets go.
    const bool forGood = IsKeyDown(VK_LSHIFT) || IsKeyDown(VK_RSHIFT);
    DeleteNameList(GetSafeHwnd(), names, forGood);
    // After every drop, whatever the shell made of it.
    if (sound) sounds.Play(fullSound);
    TrimWorkingSet();
}
