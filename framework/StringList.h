// An ordered list of strings, in UTF-16 as the platform's paths and names are.
#pragma once
#include <string>
#include <vector>

class CStringList {
public:
    void AddTail(const std::wstring& item) { items.push_back(item); }
    void RemoveAll() { items.clear(); }
    int GetCount() const { return int(items.size()); }
    const std::wstring& GetAt(int index) const { return items[size_t(index)]; }

    std::vector<std::wstring>::const_iterator begin() const { return items.begin(); }
    std::vector<std::wstring>::const_iterator end() const { return items.end(); }

private:
    std::vector<std::wstring> items;
};

// True when an entry equal to `item` (exact, case-sensitive) is in the list.
inline bool ListContains(const CStringList& list, const std::wstring& item) {
    for (const std::wstring& entry : list)
        if (entry == item) return true;
    return false;
}
