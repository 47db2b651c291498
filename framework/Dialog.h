// A modal dialog made from a template, with a window procedure that derived classes override.
#pragma once
#include "Wnd.h"

#include <shellapi.h>

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, HWND parent = nullptr);
    ~CDialog() override = default;

    // Runs the dialog until EndDialog; returns EndDialog's result, or -1 when it could not be made.
    INT_PTR DoModal();
    void EndDialog(INT_PTR result) { ::EndDialog(hwnd, result); }

protected:
    // Called once the window and its controls exist, before it is shown. TRUE lets the system set the focus.
    virtual BOOL OnInitDialog();
    // Every message of the dialog comes here first. The base routes WM_TIMER, WM_CONTEXTMENU,
    // WM_DROPFILES, IDOK and IDCANCEL to their handlers and everything else to Default.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The dialog manager's own handling of a message.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    virtual void OnTimer(UINT_PTR) {}
    virtual void OnContextMenu(HWND, POINT) {}
    // The base only releases the drop.
    virtual void OnDropFiles(HDROP drop) { DragFinish(drop); }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    UINT templateId;
    HWND parent;
    WNDPROC dialogManagerProc = nullptr;
};
