// The body window's view of the recycle bin: what the answers of its link change.
#include "BodyDlg.h"

#include "framework/Trace.h"

#include <oleacc.h>

namespace {
// The can's first drawing should show the right picture, but a slow bin must not hold the start
// for long: after this the can starts with what it has and changes when the answer comes.
constexpr DWORD kFirstAnswerMilliseconds = 500;
}  // namespace

RecycleFolderState CBodyDlg::FolderState() const {
    return RecycleFolderState{settings.askShell != 0, settings.recycleFolders};
}

// Rebuilds the recycle-folder list with the busy icon showing; may turn to the shell for good.
void CBodyDlg::ScanRecycleFolders(int verify) {
    RecycleFolderState state = FolderState();
    bin.ScanFolders(GetSafeHwnd(), verify != 0, state);
    TakeFolderState(state);
}

void CBodyDlg::TakeFolderState(const RecycleFolderState& state) {
    settings.askShell = state.askShell ? 1 : 0;
    settings.recycleFolders = state.recycleFolders;
}

void CBodyDlg::StartRecycleBinWorker() {
    // The label's first showing then has totals to tell.
    bin.Start(GetSafeHwnd(), FolderState(), settings.showTrashInformation != 0);
}

void CBodyDlg::AwaitFirstAnswer() {
    RecycleBinAnswer answer;
    if (bin.AwaitFreshAnswer(kFirstAnswerMilliseconds, answer)) TakeRecycleBinAnswer(answer);
}

void CBodyDlg::OnRecycleBinEmptied() {
    bin.Emptied();
    // Whatever the drops recycled is gone with the rest.
    if (dropWorker) dropWorker->Forget(lastDropDone);
    ShowChosenPicture();
}

// Looks anew, then waits for the fresh answer for at most that long and shows its choice; false
// when none came in time.
bool CBodyDlg::AskAnew(DWORD milliseconds) {
    bin.LookAnew();
    RecycleBinAnswer answer;
    if (!bin.AwaitFreshAnswer(milliseconds, answer)) return false;
    TakeRecycleBinAnswer(answer);
    ShowChosenPicture();
    return true;
}

// An answer that is not stale; the first fresh one after an emptying may sound it.
void CBodyDlg::TakeRecycleBinAnswer(const RecycleBinAnswer& answer) {
    if (answer.hasTotals && label.IsShown()) label.Refresh();
    // Once the label has gone, the answers need no totals any more.
    bin.FollowTotals(settings.showTrashInformation && label.IsShown());
    // A scan on the way may have rebuilt the folder list or turned to the shell for good.
    TakeFolderState(answer.folders);
    // Emptied by anyone: what the drops done by now recycled has gone, and an item recycled later
    // from one of their places is not theirs. The answer began after the last drop the can knows
    // is done (the drop's end makes older answers stale).
    if (bin.IsEmpty() && dropWorker) dropWorker->Forget(lastDropDone);
    if (emptying.SoundDue(bin.IsEmpty(), GetTickCount())) sounds.Play(settings.emptySound);
}

LRESULT CBodyDlg::OnRecycleBinAnswer() {
    RecycleBinAnswer answer;
    if (!bin.TakeAnswer(answer)) return 0;
    TakeRecycleBinAnswer(answer);
    ShowChosenPicture();
    return 0;
}

// Redraws when the answer changed which picture shows.
void CBodyDlg::ShowChosenPicture() {
    if (!picture.Choose(settings, bin.IsEmpty())) return;
    picture.Measure();
    DrawCan(BYTE(settings.alpha));
    // Empty or full, as a screen reader tells it.
    CAccessibleWindow::Announce(hwnd, EVENT_OBJECT_VALUECHANGE);
}

void CBodyDlg::ShowLabel() {
    // Fresh totals arrive while the fade-in waits for the hover delay, where the bin answers
    // quickly; otherwise the label tells the last ones.
    bin.WantTotals();
    // Shown, it follows the bin.
    bin.FollowTotals(true);
    // Made when first wanted: until the pointer rests on the can no label is needed, and making its
    // window at set-up would keep the can that much longer off the screen.
    if (!label.GetSafeHwnd() && !programEnding && !label.Create()) TraceFailure("CreateWindowExW");
    label.Show();
}
