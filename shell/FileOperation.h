// The shell's file operation behind a seam: what it does with a name depends on the drive the name
// lies on (a network share or many USB sticks have no recycle bin), which only the machine decides.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <memory>

class FileOperation {
public:
    virtual ~FileOperation() = default;
    // As SHFileOperationW: runs the operation, returns its result and sets fAnyOperationsAborted
    // when the user cancelled. Called on whatever thread runs the operation.
    virtual int Run(SHFILEOPSTRUCTW& operation) const = 0;
};

// The shell's own. Shared, so that an operation still running at exit holds it.
std::shared_ptr<const FileOperation> SystemFileOperation();
