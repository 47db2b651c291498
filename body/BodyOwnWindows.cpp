// The can's own windows (its dialogs and its menu): one of each at a time, and none left open to
// hold the program when it ends.
#include "BodyDlg.h"

#include "framework/OwnedDialogs.h"
#include "framework/Trace.h"

#include <algorithm>

INT_PTR CBodyDlg::RunOwnDialog(CDialog& dialog) {
    openDialogs.push_back(&dialog);
    const INT_PTR result = dialog.DoModal();
    openDialogs.erase(std::find(openDialogs.begin(), openDialogs.end(), &dialog));
    return result;
}

bool CBodyDlg::BringOpenDialogToFront(UINT dialogTemplate) const {
    for (const CDialog* dialog : openDialogs) {
        if (dialog->TemplateId() != dialogTemplate) continue;
        // Another program's window may lie over it; the user asked for it again, so it comes up.
        if (!BringWindowToTop(dialog->GetSafeHwnd())) TraceFailure("BringWindowToTop");
        if (!SetForegroundWindow(dialog->GetSafeHwnd())) TraceFailure("SetForegroundWindow");
        return true;
    }
    return false;
}

void CBodyDlg::CloseOwnWindows() const {
    // Each runs a message loop of its own below the can's: left open, it would keep the program
    // running after the can's own loop was told to end. The menu ends without a command; false
    // only tells that no menu was open.
    EndMenu();
    RefuseOwnedDialogs(GetSafeHwnd());
}
