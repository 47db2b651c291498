// The shell's file operation behind a seam.
#include "FileOperation.h"

namespace {

class ShellFileOperation : public FileOperation {
public:
    int Run(SHFILEOPSTRUCTW& operation) const override { return SHFileOperationW(&operation); }
};

}  // namespace

std::shared_ptr<const FileOperation> SystemFileOperation() { return std::make_shared<ShellFileOperation>(); }
