// A modal dialog made from a template, with a window procedure that derived classes override.
#include "Dialog.h"

#include <windowsx.h>

namespace {
const char kThisProperty[] = "CDialog.this";
}

CDialog::CDialog(UINT id, HWND owner) : templateId(id), parent(owner) {}

INT_PTR CDialog::DoModal() {
    // The W function keeps the template's Unicode texts intact whatever the ANSI code page is.
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), parent, DialogProc,
                           reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::OnInitDialog() { return TRUE; }

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    // From here on the object sees every message through its own window procedure, ahead of
    // the dialog manager, so it can answer a message without the dialog manager's default.
    auto* self = reinterpret_cast<CDialog*>(lParam);
    self->hwnd = window;
    SetPropA(window, kThisProperty, self);
    self->dialogManagerProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
    return self->OnInitDialog();
}

LRESULT CALLBACK CDialog::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<CDialog*>(GetPropA(window, kThisProperty));
    if (message == WM_NCDESTROY) {
        WNDPROC original = self->dialogManagerProc;
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropA(window, kThisProperty);
        self->hwnd = nullptr;
        return CallWindowProcW(original, window, message, wParam, lParam);
    }
    return self->WindowProc(message, wParam, lParam);
}

LRESULT CDialog::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(dialogManagerProc, hwnd, message, wParam, lParam);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        OnTimer(wParam);
        break;
    case WM_CONTEXTMENU:
        OnContextMenu(reinterpret_cast<HWND>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_DROPFILES:
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_COMMAND:
        if (wParam == IDOK) {
            OnOK();
            return 0;
        }
        if (wParam == IDCANCEL) {
            OnCancel();
            return 0;
        }
        break;
    }
    return Default(message, wParam, lParam);
}
