// The can's own dialogs while they run: one of each at a time, and none left open, nor the can's
// menu, to hold the program when it ends.
#include "OwnDialogs.h"

#include "framework/OwnedDialogs.h"
#include "framework/Trace.h"

#include <algorithm>

INT_PTR COwnDialogs::Run(CDialog& dialog) {
    running.push_back(&dialog);
    const INT_PTR result = dialog.DoModal();
    running.erase(std::find(running.begin(), running.end(), &dialog));
    return result;
}

bool COwnDialogs::BringToFront(UINT dialogTemplate) const {
    for (const CDialog* dialog : running) {
        if (dialog->TemplateId() != dialogTemplate) continue;
        // Another program's window may lie over it; the user asked for it again, so it comes up.
        if (!BringWindowToTop(dialog->GetSafeHwnd())) TraceFailure("BringWindowToTop");
        if (!SetForegroundWindow(dialog->GetSafeHwnd())) TraceFailure("SetForegroundWindow");
        return true;
    }
    return false;
}

bool COwnDialogs::Tell(HWND owner, const std::wstring& text, UINT type) {
    if (telling) return false;
    telling = true;
    // Closed with the rest at exit: the shell's message box is a dialog the can owns.
    if (!MessageBoxW(owner, text.c_str(), L"Pailwick", type)) TraceFailure("MessageBoxW");
    telling = false;
    return true;
}

void COwnDialogs::CloseAll(HWND owner) const {
    // Each runs a message loop of its own below the can's: left open, it would keep the program
    // running after the can's own loop was told to end. The menu ends without a command; false
    // only tells that no menu was open.
    EndMenu();
    RefuseOwnedDialogs(owner);
}
