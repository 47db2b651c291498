// The dialogs a window owns, whichever thread of the program shows them, closed as refused.
#pragma once
#include <windows.h>

// Answers every dialog of this process that the window owns, directly or through another owned
// window, as the user refusing it would: No where it has a No button, otherwise Cancel. A dialog
// of the calling thread has its answer when this returns; one of another thread takes it as soon
// as that thread handles its messages, without this waiting for it.
void RefuseOwnedDialogs(HWND owner);
