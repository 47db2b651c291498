// Reads the context menu of a running Pailwick.exe from outside, through a hook library in its
// window thread (MenuReaderHook.cpp).
#include "MenuReader.h"
#include "BuildFolder.h"

// Turns the reports of a hook in another process's window thread into a plain call that returns a
// menu's outline. The constructor makes an unseen window for the reports and sets the hook; Open
// asks for the menu, waits for its outline, posts the keys and waits for the closing report. Those
// reports arrive by WM_COPYDATA while WaitFor pumps this thread's messages, and the window
// procedure stores them and sets the flags. The hook finds the window by class name alone, so two
// readers at once would not be told apart.
MenuReader::MenuReader(HWND bodyWindow) : body(bodyWindow) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kMenuReaderClass;
    RegisterClassW(&windowClass);
    window = CreateWindowExW(0, kMenuReaderClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    // Messages sent during creation come before this pointer is set, which is why the window
    // procedure passes them on when it finds none.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    const std::string path = BuildFolder() + "\\tests\\menu_reader_hook.dll";
    library = LoadLibraryA(path.c_str());
    auto procedure = reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(library, "MenuReaderHook")));
    if (procedure) hook = SetWindowsHookExW(WH_CALLWNDPROC, procedure, library, GetWindowThreadProcessId(body, nullptr));
}

MenuReader::~MenuReader() {
    // The hook goes before the library that holds its procedure.
    if (hook) UnhookWindowsHookEx(hook);
    if (library) FreeLibrary(library);
    if (window) DestroyWindow(window);
}

std::wstring MenuReader::Open(const std::vector<MenuKey>& keys) {
    RECT can{};
    GetWindowRect(body, &can);
    return Open(
        [&] {
            // Posted, not sent: a handler that runs the menu's loop would hold a sent message
            // until the menu closed, and no keys could follow.
            PostMessageW(body, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(body), MAKELPARAM(can.left + 10, can.top + 10));
        },
        keys);
}

std::wstring MenuReader::Open(const std::function<void()>& request, const std::vector<MenuKey>& keys) {
    received.clear();
    // Cleared before the request, which may itself pump messages and let the first report in.
    opened = closed = false;
    request();
    WaitFor(opened);
    if (!opened) return L"";
    // The menu has its top popup: keys posted to the thread now go to the menu's own loop.
    for (const MenuKey& key : keys) PostMessageW(body, key.message, key.code, 0);
    // If the keys do not close the menu, this runs out its 10 s and the outline is still returned.
    WaitFor(closed);
    return received;
}

void MenuReader::WaitFor(const bool& flag) {
    const DWORD start = GetTickCount();
    // The unsigned difference stays right when the tick count wraps to zero.
    while (!flag && GetTickCount() - start < 10000) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        if (!flag) MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
}

LRESULT CALLBACK MenuReader::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MenuReader*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message != WM_COPYDATA || !self) return DefWindowProcW(window, message, wParam, lParam);
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (data->dwData == kMenuClosed) {
        self->closed = true;
    } else {
        // The sender's buffer is valid only during this message, so the text is copied. The size
        // is in bytes: 24 bytes make 12 characters.
        self->received.assign(static_cast<const wchar_t*>(data->lpData), data->cbData / sizeof(wchar_t));
        self->opened = true;
    }
    return TRUE;
}
