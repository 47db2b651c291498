// The machine's recycle bin as the worker asks it.
#pragma once
#include "RecycleBinPlaces.h"
#include "RecycleBinWorker.h"

#include <functional>
#include <memory>

class CSystemRecycleBin : public RecycleBinQuestions {
public:
    // The folder way's question: the recycle folders decide, and may be scanned again on the way.
    using FolderWay =
        std::function<bool(const FixedDriveList& drives, RecycleFolderState& folders, const ScanReport& report)>;

    // Without a folder way the shell decides whatever the settings say. The user and the layout of
    // the shell's own folders are the process's and the system's.
    explicit CSystemRecycleBin(std::shared_ptr<const DriveSystem> drives, FolderWay folderWay = nullptr);

    FixedDriveList ListDrives(bool withFileSystems) override;
    bool IsEmpty(const FixedDriveList& drives, RecycleFolderState& folders, const ScanReport& report) override;
    RecycleBinTotals Totals(const FixedDriveList& drives) override;
    // Where the shell decides, one asking of each drive tells both.
    bool IsEmptyWithTotals(const FixedDriveList& drives, RecycleFolderState& folders, const ScanReport& report,
                           RecycleBinTotals& totals) override;
    BinPlaces Places(const FixedDriveList& drives, const RecycleFolderState& folders) override;

private:
    std::shared_ptr<const DriveSystem> system;
    FolderWay folderWay;
    std::wstring sid;
    BinLayout layout;
};
