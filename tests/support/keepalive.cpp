// Keeps Wine's desktop process alive between the short-lived test programs.
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // Never shown: its existence alone keeps the desktop running.
    CreateWindowExA(0, "STATIC", "pailwick-keepalive", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
