// The least program that does the can's job, the baseline of the start-up table and of the soak:
// a layered popup of the can's title that accepts dropped files (they go into the recycle bin),
// asks the bin once, decodes one PNG, draws it once with GDI+ and updates the window once, then
// only takes its messages until Exit. Its memory is Wine's, GDI+'s and the C++ runtime's alone.
// Started in the folder that holds icon\. With PAILWICK_BARE_EVERY_SECOND set it also asks the bin
// once a second (more often than the can asks while a file a second is trashed), for the soak; with
// PAILWICK_BARE_LISTS set it lists the bin before and after each drop, as a program must that can
// put the drop back.
#include "body/BodyTitle.h"
#include "framework/Handles.h"
#include "res/resource.h"

#include <windows.h>
#include <gdiplus.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <cstdlib>
#include <string>

namespace {

constexpr UINT_PTR kQuestionTimer = 1;
constexpr int kSize = 128;  // the can's own size unless told otherwise

bool IsBinEmpty() {
    SHQUERYRBINFO info{};
    info.cbSize = sizeof info;
    return FAILED(SHQueryRecycleBinA("C:\\", &info)) || info.i64NumItems == 0;
}

// Every item through the shell's folder for the bin, with its name and its original place: what
// tells a drop's items from the others.
void ListBin() {
    IShellFolder* desktop = nullptr;
    if (FAILED(SHGetDesktopFolder(&desktop))) return;
    ITEMIDLIST* location = nullptr;
    IShellFolder2* bin = nullptr;
    if (SUCCEEDED(SHGetFolderLocation(nullptr, CSIDL_BITBUCKET, nullptr, 0, &location)))
        desktop->BindToObject(location, nullptr, IID_IShellFolder2, reinterpret_cast<void**>(&bin));
    CoTaskMemFree(location);
    desktop->Release();
    if (!bin) return;
    IEnumIDList* items = nullptr;
    if (bin->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS, &items) == S_OK && items) {
        ITEMIDLIST* item = nullptr;
        while (items->Next(1, &item, nullptr) == S_OK) {
            for (UINT column = 0; column < 2; ++column) {
                SHELLDETAILS details{};
                wchar_t* text = nullptr;
                if (SUCCEEDED(bin->GetDetailsOf(item, column, &details)) && SUCCEEDED(StrRetToStrW(&details.str, item, &text)))
                    CoTaskMemFree(text);
            }
            CoTaskMemFree(item);
        }
        items->Release();
    }
    bin->Release();
}

void Drop(HWND window, HDROP drop) {
    std::wstring list;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        wchar_t name[MAX_PATH] = {};
        DragQueryFileW(drop, i, name, MAX_PATH);
        list += name;
        list.push_back(L'\0');
    }
    list.push_back(L'\0');
    DragFinish(drop);
    SHFILEOPSTRUCTW operation{};
    operation.hwnd = window;
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_ALLOWUNDO;
    const bool listed = std::getenv("PAILWICK_BARE_LISTS") != nullptr;
    if (listed) ListBin();
    SHFileOperationW(&operation);
    if (listed) ListBin();
}

LRESULT CALLBACK BareProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DROPFILES:
        Drop(window, reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_TIMER:
        IsBinEmpty();
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDM_EXIT) DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The picture drawn once with GDI+ into a top-down bitmap and handed to the window once.
bool ShowPicture(HWND window, const wchar_t* picture) {
    Gdiplus::Bitmap image(picture);
    if (image.GetLastStatus() != Gdiplus::Ok) return false;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = kSize;
    format.bmiHeader.biHeight = -kSize;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    WindowDC screen(nullptr);
    MemoryDC memory(CreateCompatibleDC(screen.get()));
    BitmapHandle bitmap(CreateDIBSection(screen.get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!memory || !bitmap) return false;
    SelectGuard select(memory.get(), bitmap.get());
    {
        Gdiplus::Graphics graphics(memory.get());
        graphics.DrawImage(&image, 0, 0, kSize, kSize);
    }
    POINT source{0, 0};
    SIZE extent{kSize, kSize};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    return UpdateLayeredWindow(window, screen.get(), nullptr, &extent, memory.get(), &source, 0, &blend, ULW_ALPHA) != FALSE;
}

int Run(HINSTANCE instance) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = BareProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "PailwickBareBin";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_ACCEPTFILES,
                                  windowClass.lpszClassName, kBodyTitle, WS_POPUP, 0, 0, kSize, kSize, nullptr, nullptr,
                                  instance, nullptr);
    if (!window || !ShowPicture(window, IsBinEmpty() ? L"icon\\empty.png" : L"icon\\full.png")) return 1;
    ShowWindow(window, SW_SHOWNOACTIVATE);
    if (std::getenv("PAILWICK_BARE_EVERY_SECOND")) SetTimer(window, kQuestionTimer, 1000, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    Gdiplus::GdiplusStartupInput startup;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &startup, nullptr) != Gdiplus::Ok) return 1;
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int result = Run(instance);
    if (SUCCEEDED(com)) CoUninitialize();
    Gdiplus::GdiplusShutdown(token);
    return result;
}
