// Emptying the recycle bin off the window's thread: the shell asks and deletes on a thread of its
// own while the window goes on answering, and the outcome comes back to the window as a message.
#pragma once
#include <windows.h>

// Starts the emptying (EmptyRecycleBin) on a new thread, with the shell's question owned by the
// window. When the shell is done, posts `message` to the window with wParam 1 when the bin was
// emptied and 0 when the user refused or the shell failed. The thread holds nothing of the window
// but its handle: the program may end while the shell still asks or deletes. False when no thread
// could be started; nothing then runs and no message comes.
bool BeginEmptyRecycleBin(HWND window, UINT message);
