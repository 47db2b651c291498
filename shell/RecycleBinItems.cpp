// The recycle bin's items as the shell's folder for it lists them, and putting some of them back.
#include "RecycleBinItems.h"

#include "framework/BinRecords.h"
#include "framework/Handles.h"
#include "framework/Trace.h"

#include <ntquery.h>
#include <shlguid.h>
#include <shlwapi.h>

#include <algorithm>
#include <cwchar>
#include <mutex>
#include <unordered_set>
#include <utility>

namespace {

// The first command number the item's menu is asked to use; 0 would read as no command chosen.
constexpr UINT kFirstCommand = 1;

// The bin's folder, bound from the desktop's; false when the shell has none.
bool OpenBinFolder(ComPtr<IShellFolder2>& bin) {
    ComPtr<IShellFolder> desktop;
    HRESULT result = SHGetDesktopFolder(desktop.put());
    if (FAILED(result)) {
        TraceFailure("SHGetDesktopFolder", result);
        return false;
    }
    ITEMIDLIST* location = nullptr;
    result = SHGetFolderLocation(nullptr, CSIDL_BITBUCKET, nullptr, 0, &location);
    // Compared with S_OK, not tested with FAILED: S_FALSE is a success code too, but it means
    // there is no such folder, and nothing could then be bound.
    if (result != S_OK) {
        TraceFailure("SHGetFolderLocation", result);
        return false;
    }
    // Owns the identifier from here on, so both returns below free it.
    const ItemId held(location);
    result = desktop->BindToObject(location, nullptr, IID_IShellFolder2, reinterpret_cast<void**>(bin.put()));
    if (SUCCEEDED(result) && bin) return true;
    TraceFailure("IShellFolder::BindToObject", result);
    return false;
}

// The column the folder shows the property in; -1 when it has none.
int ColumnOf(IShellFolder2& folder, const GUID& format, DWORD property) {
    SHCOLUMNID id{};
    // The folder is asked for no count of its columns: the loop ends at the first number it
    // refuses, so a folder that refuses column 0 gives -1 at once.
    for (UINT column = 0; SUCCEEDED(folder.MapColumnToSCID(column, &id)); ++column)
        if (IsEqualGUID(id.fmtid, format) && id.pid == property) return int(column);
    return -1;
}

// Something stands at the place, or the place cannot be looked at: either way nothing goes there.
bool IsTaken(const std::wstring& path) {
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

// The text the shell handed out for the item, its memory freed.
std::wstring TextOf(STRRET& shellText, const ITEMIDLIST* id) {
    wchar_t* text = nullptr;
    const HRESULT result = StrRetToStrW(&shellText, id, &text);
    if (FAILED(result)) {
        TraceFailure("StrRetToStrW", result);
        return std::wstring();
    }
    std::wstring value(text);
    CoTaskMemFree(text);
    return value;
}

// The folder the item goes back into, made again when it has gone, as Windows' own restore does
// whichever shell is asked.
bool MakeFolderOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L'\\');
    if (slash == std::wstring::npos) return true;
    const std::wstring parent = path.substr(0, slash);
    if (GetFileAttributesW(parent.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const int result = SHCreateDirectoryExW(nullptr, parent.c_str(), nullptr);
    if (result == ERROR_SUCCESS || result == ERROR_ALREADY_EXISTS) return true;
    TraceFailure("SHCreateDirectoryExW", result);
    return false;
}

// The command of the item menu whose verb is "undelete", the shell's restore. A shell that names
// none of its commands (Wine's) lists its restore first, as Windows does.
UINT RestoreCommand(IContextMenu& menu, HMENU items) {
    // A failed count is -1: the loop is then skipped and 0 returned, which PutBack takes as
    // nothing to run.
    const int count = GetMenuItemCount(items);
    UINT first = 0;
    for (int i = 0; i < count; ++i) {
        const UINT command = GetMenuItemID(items, i);
        // An entry that opens a submenu has the number -1, and a separator usually 0; neither can
        // be the restore.
        if (command == UINT(-1) || command < kFirstCommand) continue;
        if (!first) first = command;
        char verb[64] = {};
        // The menu numbers its entries from kFirstCommand, but the handler counts its own from 0:
        // entry 1 is asked about as command 0.
        if (SUCCEEDED(menu.GetCommandString(command - kFirstCommand, GCS_VERBA, nullptr, verb, sizeof verb)) &&
            lstrcmpiA(verb, "undelete") == 0)
            return command;
    }
    return first;
}

}  // namespace

CRecycleBinFolder::CRecycleBinFolder() {
    if (!OpenBinFolder(folder)) return;
    nameColumn = ColumnOf(*folder.get(), FMTID_Storage, PID_STG_NAME);
    fromColumn = ColumnOf(*folder.get(), FMTID_Displaced, PID_DISPLACED_FROM);
    deletedColumn = ColumnOf(*folder.get(), FMTID_Displaced, PID_DISPLACED_DATE);
    for (const int column :
         {ColumnOf(*folder.get(), FMTID_Storage, PID_STG_SIZE), ColumnOf(*folder.get(), FMTID_Storage, PID_STG_WRITETIME)})
        if (column >= 0) detailColumns.push_back(column);
}

std::wstring CRecycleBinFolder::Column(const ITEMIDLIST* id, int column) const {
    SHELLDETAILS details{};
    const HRESULT result = folder->GetDetailsOf(id, UINT(column), &details);
    if (SUCCEEDED(result)) return TextOf(details.str, id);
    TraceFailure("IShellFolder2::GetDetailsOf", result);
    return std::wstring();
}

std::wstring CRecycleBinFolder::ParsingName(const ITEMIDLIST* id) const {
    STRRET name{};
    const HRESULT result = folder->GetDisplayNameOf(id, SHGDN_FORPARSING, &name);
    if (SUCCEEDED(result)) return TextOf(name, id);
    TraceFailure("IShellFolder::GetDisplayNameOf", result);
    return std::wstring();
}

std::wstring CRecycleBinFolder::DeletionTime(const ITEMIDLIST* id, bool& unanswered) const {
    if (unanswered) return std::wstring();
    SHCOLUMNID deleted{FMTID_Displaced, PID_DISPLACED_DATE};
    VARIANT value;
    VariantInit(&value);
    const HRESULT result = folder->GetDetailsEx(id, &deleted, &value);
    std::wstring time;
    if (SUCCEEDED(result) && value.vt == VT_DATE) {
        wchar_t text[32] = {};
        // Days as a fraction: ten places hold the seconds.
        swprintf(text, 32, L"%.10f", value.date);
        time = text;
    } else {
        TraceFailure("IShellFolder2::GetDetailsEx", result);
        unanswered = true;
    }
    VariantClear(&value);
    return time;
}

std::vector<BinItem> CRecycleBinFolder::ItemsFrom(const std::vector<std::wstring>& paths) const {
    std::vector<BinItem> items;
    if (!folder || nameColumn < 0 || fromColumn < 0) return items;
    IEnumIDList* handed = nullptr;
    const HRESULT result = folder->EnumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS, &handed);
    // S_FALSE and no listing: an empty bin. A failed call hands out nothing, whatever it leaves in
    // the pointer: Wine's, without a trash folder, leaves there the listing it has just released.
    if (FAILED(result)) TraceFailure("IShellFolder::EnumObjects", result);
    if (result != S_OK || !handed) return items;
    ComPtr<IEnumIDList> listing;
    listing.attach(handed);
    // Looked up by their place's text: a drop of thousands is listed against thousands of items.
    std::unordered_set<std::wstring> places;
    for (const std::wstring& path : paths) places.insert(PlaceKey(path));
    // A folder that answers no item's date that way (Wine's) is asked once a listing, not once an item.
    bool unanswered = false;
    ITEMIDLIST* next = nullptr;
    while (listing->Next(1, &next, nullptr) == S_OK) {
        ItemId id(next);
        std::wstring from = Column(id.get(), fromColumn);
        const std::wstring name = Column(id.get(), nameColumn);
        if (from.empty() || name.empty()) continue;
        if (from.back() != L'\\') from.push_back(L'\\');
        std::wstring path = from + name;
        if (!places.count(PlaceKey(path))) continue;
        std::wstring key = BinItemKey(ParsingName(id.get()), path, reinterpret_cast<const BYTE*>(id.get()), id->mkid.cb);
        KeptItem kept{std::move(key), std::move(path), DeletionTime(id.get(), unanswered), std::wstring()};
        if (kept.deleted.empty() && deletedColumn >= 0) kept.deleted = Column(id.get(), deletedColumn);
        if (kept.key.empty())
            for (const int column : detailColumns) kept.details += L'\t' + Column(id.get(), column);
        items.push_back(BinItem{std::move(kept), std::move(id)});
    }
    return items;
}

std::vector<PutBackResult> CRecycleBinFolder::PutBack(const std::vector<KeptItem>& items,
                                                      const std::atomic<bool>& stop) const {
    std::vector<std::wstring> paths;
    for (const KeptItem& item : items) paths.push_back(item.originalPath);
    const std::vector<BinItem> listed = ItemsFrom(paths);
    std::vector<KeptItem> present;
    for (const BinItem& item : listed) present.push_back(item.kept);
    std::vector<PutBackResult> results;
    // Each chosen item's identifier, beside its result.
    std::vector<std::pair<LPCITEMIDLIST, size_t>> chosen;
    for (const KeptItem& item : items) {
        const FoundItem found = FindKept(item, present);
        PutBackResult::Outcome outcome = PutBackResult::Back;
        if (found.outcome == FoundItem::NotInBin)
            outcome = PutBackResult::NotInBin;
        else if (found.outcome == FoundItem::NotToldApart)
            outcome = PutBackResult::NotToldApart;
        else if (IsTaken(item.originalPath))
            outcome = PutBackResult::PlaceTaken;
        else
            chosen.emplace_back(listed[found.at].id.get(), results.size());
        results.push_back(PutBackResult{item.originalPath, outcome});
    }
    for (size_t at = 0; at < chosen.size(); at += kItemsAtOnce) {
        const size_t end = std::min(chosen.size(), at + kItemsAtOnce);
        if (stop) {
            for (size_t i = at; i < chosen.size(); ++i) results[chosen[i].second].outcome = PutBackResult::Stopped;
            break;
        }
        std::vector<LPCITEMIDLIST> batch;
        for (size_t i = at; i < end; ++i)
            if (MakeFolderOf(results[chosen[i].second].originalPath)) batch.push_back(chosen[i].first);
        if (!batch.empty()) {
            const std::unique_lock<std::shared_mutex> removing(BinRecordsLock());
            Restore(batch);
        }
        // The shell's restore says nothing of each item: what stands at its place now tells.
        for (size_t i = at; i < end; ++i) {
            PutBackResult& result = results[chosen[i].second];
            if (GetFileAttributesW(result.originalPath.c_str()) == INVALID_FILE_ATTRIBUTES)
                result.outcome = PutBackResult::Refused;
        }
    }
    return results;
}

void CRecycleBinFolder::Restore(const std::vector<LPCITEMIDLIST>& ids) const {
    ComPtr<IContextMenu> menu;
    HRESULT result = folder->GetUIObjectOf(nullptr, UINT(ids.size()), const_cast<LPCITEMIDLIST*>(ids.data()),
                                           IID_IContextMenu, nullptr, reinterpret_cast<void**>(menu.put()));
    if (FAILED(result) || !menu) {
        TraceFailure("IShellFolder::GetUIObjectOf", result);
        return;
    }
    const MenuHandle commands(CreatePopupMenu());
    result = menu->QueryContextMenu(commands.get(), 0, kFirstCommand, 0x7FFF, CMF_NORMAL);
    if (FAILED(result)) {
        TraceFailure("IContextMenu::QueryContextMenu", result);
        return;
    }
    const UINT command = RestoreCommand(*menu.get(), commands.get());
    if (!command) return;
    CMINVOKECOMMANDINFO invoke{};
    invoke.cbSize = sizeof invoke;
    invoke.fMask = CMIC_MASK_FLAG_NO_UI;
    invoke.lpVerb = MAKEINTRESOURCEA(command - kFirstCommand);
    invoke.nShow = SW_SHOWNORMAL;
    result = menu->InvokeCommand(&invoke);
    if (FAILED(result)) TraceFailure("IContextMenu::InvokeCommand", result);
}
