// Change notices on the folders where the recycle bin keeps what it holds.
#pragma once
#include "framework/Handles.h"

#include <string>
#include <vector>

class CFolderWatch {
public:
    // Watches each folder for entries made, removed or renamed. A folder that does not exist yet
    // is watched through its nearest existing parent, whose notice then says that the watches
    // must be made again. Replaces whatever was watched before.
    void Watch(const std::vector<std::wstring>& folders);
    // True when every folder asked for is watched, itself or through a parent.
    bool WatchesAll() const { return watchesAll; }
    // One waitable handle per watch; Rearm takes the same index.
    std::vector<HANDLE> Handles() const;
    // After the handle at `index` was signalled: arms it for the next notice, and answers true
    // when the folders must be watched again (a missing folder may have appeared).
    bool Rearm(size_t index);

private:
    struct Entry {
        ChangeNotification notice;
        bool throughParent = false;
    };
    std::vector<Entry> entries;
    bool watchesAll = false;
};
