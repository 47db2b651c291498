// Writing a shell shortcut (.lnk) file.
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
