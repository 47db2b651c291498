// What a window of the program tells accessibility tools (screen readers, magnifiers): its own
// accessible object for its client area, handed out at WM_GETOBJECT, whose name, value, role,
// state, description and default action the window's owner answers afresh at every question.
#pragma once
#include "ComInitialization.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

struct AccessibleFacts {
    std::wstring name;
    std::wstring value;
    std::wstring description;
    // What a double-click does, as a verb; empty: nothing.
    std::wstring defaultAction;
    long role = 0;   // ROLE_SYSTEM_...
    long state = 0;  // STATE_SYSTEM_... beyond what the window's own visibility says
};

class CAccessibleWindow {
public:
    using FactsSource = std::function<AccessibleFacts()>;
    // The default action, done on the window's thread.
    using Action = std::function<void()>;

    CAccessibleWindow(FactsSource facts, Action defaultAction = nullptr);
    // A tool may hold the object longer than the window lives: from here on it answers that the
    // object is gone.
    ~CAccessibleWindow();
    CAccessibleWindow(const CAccessibleWindow&) = delete;
    CAccessibleWindow& operator=(const CAccessibleWindow&) = delete;

    // The window's WM_GETOBJECT: the client's object for OBJID_CLIENT, handed out through
    // LresultFromObject; nullopt for any other object, which the default procedure answers.
    std::optional<LRESULT> OnGetObject(HWND window, WPARAM wParam, LPARAM lParam);
    // Tells the tools that listen that the client's object changed (EVENT_OBJECT_...).
    static void Announce(HWND window, DWORD event);

    struct Link;

private:
    std::shared_ptr<Link> link;
    // A tool in another process calls the object through COM, on this thread; made with the first
    // question, so that a program no tool asks never starts COM here.
    std::optional<ComInitialization> com;
};
