// The shell's file operation behind a seam: how long it takes and whether it refuses a name depend
// on the machine (its drives, whatever holds a file open), which tests cannot arrange at will.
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
