// Mouse and keyboard input through SendInput, which Wine delivers as if the user had used them.
#include "MouseInput.h"
#include "PailwickProcess.h"

// Sends made-up mouse and keyboard input and then pumps this thread's messages, so the test's own
// windows can react before the caller goes on. A drag is a chain of single mouse events, each with
// its own pause, while a key combination goes out as one batch.
void SendMouse(POINT at, DWORD buttons) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 over the screen: at a width of 1024, x = 1023
    // becomes 65535.
    input.mi.dx = at.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = at.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    SendInput(1, &input, sizeof input);
    PumpMessages(30);
}

void DragWithMouse(POINT from, POINT by) {
    SendMouse(from, 0);
    SendMouse(from, MOUSEEVENTF_LEFTDOWN);
    // Multiplying before dividing keeps short drags exact at the end: 25 pixels give offsets 2, 5,
    // 7, 10 and so on up to 25.
    for (int step = 1; step <= 10; ++step) SendMouse({from.x + by.x * step / 10, from.y + by.y * step / 10}, 0);
    SendMouse({from.x + by.x, from.y + by.y}, MOUSEEVENTF_LEFTUP);
    PumpMessages(300);
}

void SendKeys(const std::vector<WORD>& keys) {
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.wScan = WORD(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
        inputs.push_back(input);
    }
    // Walks back over the presses only, since keys.size() stays put while inputs grows: Shift, F10
    // down, then F10, Shift up.
    for (size_t pressed = keys.size(); pressed-- > 0;) {
        INPUT input = inputs[pressed];
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
    PumpMessages(30);
}
