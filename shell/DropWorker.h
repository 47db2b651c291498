// The thread that hands drops to the shell, so that the window they were dropped on keeps answering
// however long the shell takes and whatever it asks.
#pragma once
#include "FileOperation.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

// Drops run one after another in the order they came, each posting `message` to the window when
// the shell is done with it, whatever the shell made of it.
class CDropWorker {
public:
    CDropWorker(std::shared_ptr<const FileOperation> shell, HWND window, UINT message);
    // Never waits for the shell: drops not begun are forgotten, a running one ends alone (or with
    // the process), holding everything it uses, and posts nothing more.
    ~CDropWorker();
    CDropWorker(const CDropWorker&) = delete;
    CDropWorker& operator=(const CDropWorker&) = delete;

    // Throws the names away after the drops before it: into the recycle bin, or for good.
    void Throw(std::vector<std::wstring> names, bool forGood);

    struct Shared;

private:
    std::shared_ptr<Shared> shared;
};
