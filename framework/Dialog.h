// A modal dialog made from a template, run by the framework's window procedure like any window.
#pragma once
#include "Wnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, HWND parent = nullptr);
    ~CDialog() override = default;

    // Runs the dialog until EndDialog; returns EndDialog's result, or -1 when it could not be made.
    INT_PTR DoModal();
    void EndDialog(INT_PTR result) { ::EndDialog(hwnd, result); }
    UINT TemplateId() const { return templateId; }

protected:
    // Called once the window and its controls exist, before it is shown. TRUE lets the system set the focus.
    virtual BOOL OnInitDialog();
    // Routes IDOK and IDCANCEL to OnOK and OnCancel, the rest as every window does.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The dialog manager's own handling of a message.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UINT templateId;
    HWND parent;
    WNDPROC dialogManagerProc = nullptr;
};
