// The body window and the recycle bin: what the answers of its link change, and what the ends of
// the work handed to the shell (a drop, a put-back, an emptying) change.
#include "BodyDlg.h"
#include "PutBackReport.h"
#include "ShellWindows.h"

#include "framework/WorkingSet.h"

#include <oleacc.h>

void CBodyDlg::OnPoll() {
    // The answer comes as WM_RECYCLEBINANSWER.
    bin.Poll();
    placement.OnPoll(hwnd);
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
    CBinLink::KeepFolders(answer, settings);
    // Emptied by anyone. The answer began after the last drop the can knows is done (the drop's
    // end makes older answers stale).
    if (bin.IsEmpty()) drops.OnBinEmpty();
    if (emptying.SoundDue(bin.IsEmpty(), GetTickCount())) sounds.Play(settings.emptySound);
}

LRESULT CBodyDlg::OnRecycleBinAnswer() {
    RecycleBinAnswer answer;
    if (!bin.TakeAnswer(answer)) return 0;
    TakeRecycleBinAnswer(answer);
    ShowChosenPicture();
    return 0;
}

void CBodyDlg::OnRecycleBinEmptied() {
    bin.Emptied();
    // Whatever the drops recycled is gone with the rest.
    drops.OnBinEmpty();
    ShowChosenPicture();
}

LRESULT CBodyDlg::OnEmptyingDone(WPARAM emptied) {
    // A refusal at the shell's question, or a failure, stays silent; so does a bin that is still
    // not empty. Either way an answer begun before the emptying is stale from here on.
    if (emptied) OnRecycleBinEmptied();
    emptying.Ended(emptied != 0, settings.playSounds, GetTickCount());
    AwaitShellSettling(hwnd);
    return 0;
}

LRESULT CBodyDlg::OnDropDone(WPARAM number) {
    drops.OnDropDone(number);
    // An answer begun before the drop ended may find the bin as it was before it; such an answer
    // must not read as an emptying that took the drop's items.
    bin.LookAnew();
    // After every drop, whatever the shell made of it.
    if (settings.playSounds) sounds.Play(settings.fullSound);
    TrimWorkingSetOf(hwnd);
    return 0;
}

LRESULT CBodyDlg::OnPutBackDone() {
    const std::wstring report = PutBackReport(drops.TakeReport(), languageTable);
    // Everything came back: nothing to say. At the end of the program nobody is told.
    if (!report.empty() && !programEnding) ownDialogs.Tell(GetSafeHwnd(), report, MB_OK | MB_ICONINFORMATION);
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

// What accessibility tools are told of the can: the Recycle Bin by the current language's name,
// whether it is empty or full, the label's count and size, and Open, what a double-click does.
AccessibleFacts CBodyDlg::FactsForTools() {
    // The count and size are the last ones the bin answered: a can without the label asks for none
    // until someone reads them.
    bin.WantTotals();
    AccessibleFacts facts;
    facts.name = languageTable.Text(LanguageText::AccessName);
    facts.value = languageTable.Text(bin.IsEmpty() ? LanguageText::AccessEmpty : LanguageText::AccessFull);
    facts.description = label.BuildText();
    facts.defaultAction = languageTable.Text(LanguageText::AccessOpen);
    facts.role = ROLE_SYSTEM_PUSHBUTTON;
    return facts;
}
