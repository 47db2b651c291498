// Reading a shortcut file back through the shell's own link object, and writing one as a user would.
#include "ShortcutFile.h"

#include "framework/ComInitialization.h"
#include "framework/ComPtr.h"
#include "shell/ShellLink.h"

#include <shlobj.h>

#include <filesystem>
#include <fstream>

namespace {

// Wine's link object loads the file's show command as SW_SHOWNORMAL whatever it holds, so it is
// read where Windows reads it: the header's field at byte 60.
int StoredShowCommand(const std::wstring& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    int32_t showCommand = -1;
    file.seekg(60);
    file.read(reinterpret_cast<char*>(&showCommand), sizeof showCommand);
    return file ? showCommand : -1;
}

// The shortcut loaded into a link object; empty when the shell cannot load it. COM must be running.
bool LoadLink(const std::wstring& path, ComPtr<IShellLinkW>& link) {
    ComPtr<IPersistFile> file;
    return SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, reinterpret_cast<void**>(link.put()))) &&
           SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.put()))) && SUCCEEDED(file->Load(path.c_str(), STGM_READ));
}

}  // namespace

std::wstring StartupShortcutFile() {
    wchar_t folder[MAX_PATH] = {};
    SHGetSpecialFolderPathW(nullptr, folder, CSIDL_STARTUP, TRUE);
    return std::wstring(folder) + L"\\Pailwick.lnk";
}

std::optional<ShortcutProperties> ReadShortcut(const std::wstring& path) {
    ComInitialization com;
    ComPtr<IShellLinkW> link;
    if (FAILED(com.Result()) || !LoadLink(path, link)) return std::nullopt;
    ShortcutProperties properties;
    wchar_t text[MAX_PATH];
    // Wine's GetPath answers from the file's 8-bit path field, which it writes in the ANSI code
    // page; the item list keeps every character, and it is what the shell starts.
    PIDLIST_ABSOLUTE items = nullptr;
    if (SUCCEEDED(link->GetIDList(&items)) && SHGetPathFromIDListW(items, text)) properties.target = text;
    CoTaskMemFree(items);
    if (SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH))) properties.workingDirectory = text;
    if (SUCCEEDED(link->GetDescription(text, MAX_PATH))) properties.description = text;
    if (SUCCEEDED(link->GetArguments(text, MAX_PATH))) properties.arguments = text;
    if (SUCCEEDED(link->GetIconLocation(text, MAX_PATH, &properties.iconIndex))) properties.iconPath = text;
    properties.showCommand = StoredShowCommand(path);
    return properties;
}

KernelHandle StartShortcutTarget(const std::wstring& path) {
    ComInitialization com;
    ComPtr<IShellLinkW> link;
    if (FAILED(com.Result()) || !LoadLink(path, link)) return KernelHandle();
    PIDLIST_ABSOLUTE items = nullptr;
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(link->GetIDList(&items)) || FAILED(link->GetWorkingDirectory(folder, MAX_PATH))) return KernelHandle();
    SHELLEXECUTEINFOW start{};
    start.cbSize = sizeof start;
    start.fMask = SEE_MASK_IDLIST | SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    start.lpIDList = items;
    start.lpDirectory = folder;
    start.nShow = SW_SHOWNORMAL;
    const BOOL started = ShellExecuteExW(&start);
    CoTaskMemFree(items);
    return KernelHandle(started ? start.hProcess : nullptr);
}

bool WriteHandMadeShortcut(const std::wstring& target) {
    ComInitialization com;
    return SUCCEEDED(com.Result()) && SUCCEEDED(CreateShortcut(StartupShortcutFile().c_str(), target.c_str(), L"mine", nullptr,
                                                                L"C:\\", nullptr, 0, SW_SHOWNORMAL));
}
