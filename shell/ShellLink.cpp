// Writing a shell shortcut (.lnk) file and reading where one leads.
#include "ShellLink.h"

#include "framework/ComPtr.h"
#include "framework/Trace.h"

#include <shlobj.h>

HRESULT CreateShortcut(const wchar_t* linkPath, const wchar_t* target, const wchar_t* description, const wchar_t* arguments,
                       const wchar_t* workingDirectory, const wchar_t* iconPath, int iconIndex, int showCommand) {
    // The wide interface throughout: a program unpacked into a folder whose name the ANSI code
    // page cannot spell still gets a shortcut that finds it.
    ComPtr<IShellLinkW> link;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, reinterpret_cast<void**>(link.put()));
    if (FAILED(result)) return result;
    ComPtr<IPersistFile> file;
    result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.put()));
    if (FAILED(result)) return result;

    // A setter that fails leaves that property out; the save still writes the rest.
    const auto traced = [](HRESULT outcome, const char* call) {
        if (FAILED(outcome)) TraceFailure(call, outcome);
    };
    traced(link->SetPath(target), "IShellLinkW::SetPath");
    traced(link->SetDescription(description), "IShellLinkW::SetDescription");
    traced(link->SetArguments(arguments ? arguments : L""), "IShellLinkW::SetArguments");
    traced(link->SetWorkingDirectory(workingDirectory), "IShellLinkW::SetWorkingDirectory");
    traced(link->SetIconLocation(iconPath ? iconPath : L"", iconIndex), "IShellLinkW::SetIconLocation");
    traced(link->SetShowCmd(showCommand), "IShellLinkW::SetShowCmd");
    return file->Save(linkPath, TRUE);
}

std::wstring ShortcutTarget(const wchar_t* linkPath) {
    ComPtr<IShellLinkW> link;
    ComPtr<IPersistFile> file;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, reinterpret_cast<void**>(link.put()))) ||
        FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.put()))) || FAILED(file->Load(linkPath, STGM_READ)))
        return std::wstring();
    // Wine's GetPath answers from the file's 8-bit path, which loses what the ANSI code page
    // cannot spell; the item list keeps every character and is what the shell starts.
    PIDLIST_ABSOLUTE items = nullptr;
    wchar_t path[MAX_PATH] = {};
    const bool found = SUCCEEDED(link->GetIDList(&items)) && SHGetPathFromIDListW(items, path);
    CoTaskMemFree(items);
    return found ? std::wstring(path) : std::wstring();
}
