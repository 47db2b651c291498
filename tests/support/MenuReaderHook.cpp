// A hook library that the end-to-end tests place in Pailwick.exe's window thread: a menu lives
// in the process that made it, so only code inside that process can read one. When a popup menu
// starts, the outline of its top menu goes by WM_COPYDATA to the test's window; when it has
// closed, an empty message of kind kMenuClosed follows.
#include "MenuOutline.h"
#include "MenuReader.h"

namespace {

bool menuStarting = false;

void Report(ULONG_PTR kind, const std::wstring& outline) {
    HWND reader = FindWindowW(kMenuReaderClass, nullptr);
    if (!reader) return;
    COPYDATASTRUCT data{};
    data.dwData = kind;
    data.cbData = DWORD(outline.size() * sizeof(wchar_t));
    data.lpData = const_cast<wchar_t*>(outline.data());
    SendMessageW(reader, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK MenuReaderHook(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION) {
        // The first popup after the menu loop starts is the top menu, which holds all the others.
        if (sent->message == WM_ENTERMENULOOP) menuStarting = true;
        if (sent->message == WM_INITMENUPOPUP && menuStarting) {
            menuStarting = false;
            Report(kMenuOpened, MenuOutline(reinterpret_cast<HMENU>(sent->wParam)));
        }
        // Sent after the chosen command has been posted, so whatever the test posts next comes after it.
        if (sent->message == WM_EXITMENULOOP) Report(kMenuClosed, L"");
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
