// A modal dialog made from a template, run by the framework's window procedure like any window.
#include "Dialog.h"

CDialog::CDialog(UINT id, HWND owner) : templateId(id), parent(owner) {}

INT_PTR CDialog::DoModal() {
    // The W function keeps the template's Unicode texts intact whatever the ANSI code page is.
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), parent, DialogProc,
                           reinterpret_cast<LPARAM>(this));
}

BOOL CDialog::OnInitDialog() { return TRUE; }

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    // From here on the object sees every message through the framework's window procedure, ahead
    // of the dialog manager, so it can answer a message without the dialog manager's default.
    auto* self = reinterpret_cast<CDialog*>(lParam);
    self->Attach(window);
    self->dialogManagerProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WindowProcedure)));
    return self->OnInitDialog();
}

LRESULT CDialog::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(dialogManagerProc, hwnd, message, wParam, lParam);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && wParam == IDOK) {
        OnOK();
        return 0;
    }
    if (message == WM_COMMAND && wParam == IDCANCEL) {
        OnCancel();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
