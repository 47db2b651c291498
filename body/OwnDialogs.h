// The can's own dialogs while they run: one of each at a time, and none left open, nor the can's
// menu, to hold the program when it ends.
#pragma once
#include "framework/Dialog.h"

#include <string>
#include <vector>

class COwnDialogs {
public:
    // Runs the dialog modally; returns what DoModal returns.
    INT_PTR Run(CDialog& dialog);
    // True when a dialog of that template runs already; it then comes to the front.
    bool BringToFront(UINT dialogTemplate) const;
    // Tells the user in a message box owned by `owner`, with the program's name as its title, unless
    // one such box shows already (a second would stack on the first); false then.
    bool Tell(HWND owner, const std::wstring& text, UINT type);
    // The menu and every dialog the owner owns, the shell's question too, closed as cancelled.
    void CloseAll(HWND owner) const;

private:
    // The innermost last.
    std::vector<CDialog*> running;
    bool telling = false;
};
