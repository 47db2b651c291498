// An ordered list of strings.
#pragma once
#include <string>
#include <vector>

class CStringList {
public:
    void AddTail(const std::string& item) { items.push_back(item); }
    void RemoveAll() { items.clear(); }
    int GetCount() const { return int(items.size()); }
    const std::string& GetAt(int index) const { return items[size_t(index)]; }

    std::vector<std::string>::const_iterator begin() const { return items.begin(); }
    std::vector<std::string>::const_iterator end() const { return items.end(); }

private:
    std::vector<std::string> items;
};

// True when an entry equal to `item` (exact, case-sensitive) is in the list.
inline bool ListContains(const CStringList& list, const std::string& item) {
    for (const std::string& entry : list)
        if (entry == item) return true;
    return false;
}
