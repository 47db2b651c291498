// Keeps Wine's desktop process alive between the short-lived test programs.
// With a file name as its command line, it creates that file once the desktop is up.
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    // Never shown: its existence alone keeps the desktop running.
    CreateWindowExA(0, "STATIC", "pailwick-keepalive", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance, nullptr);
    if (*commandLine) {
        HANDLE ready = CreateFileA(commandLine, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (ready != INVALID_HANDLE_VALUE) CloseHandle(ready);
    }
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
