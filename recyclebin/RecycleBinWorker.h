// The one thread that asks the recycle bin, so that the window asking never waits for the shell.
#pragma once
#include "AskRule.h"
#include "FixedDrives.h"
#include "RecycleBinAnswer.h"
#include "RecycleBinPlaces.h"

#include <windows.h>

#include <memory>

// The questions themselves. The worker calls them on its own thread only and owns this object
// for as long as a question may run, so nothing in it may point into the asking window's data.
class RecycleBinQuestions {
public:
    virtual ~RecycleBinQuestions() = default;
    virtual FixedDriveList ListDrives(bool withFileSystems) = 0;
    // A question that searches for the recycle folders on the way says so through `report`.
    virtual bool IsEmpty(const FixedDriveList& drives, RecycleFolderState& folders, const ScanReport& report) = 0;
    virtual RecycleBinTotals Totals(const FixedDriveList& drives) = 0;
    // IsEmpty and Totals of one question; a bin that tells both from one asking overrides it.
    virtual bool IsEmptyWithTotals(const FixedDriveList& drives, RecycleFolderState& folders, const ScanReport& report,
                                   RecycleBinTotals& totals) {
        const bool empty = IsEmpty(drives, folders, report);
        totals = Totals(drives);
        return empty;
    }
    virtual BinPlaces Places(const FixedDriveList& drives, const RecycleFolderState& folders) = 0;
};

// Answers are posted to the window as `answerMessage` with the answer's number as wParam; the
// window then takes the newest answer with TakeAnswer. A search for the recycle folders on the
// way is posted as `scanMessage` with wParam 1 when it begins and 0 when it is over. Change notices on the bin's folders and the
// shell's announcements make the worker look at once, or, within the spacing after a question,
// once the spacing is over; Poll is the safety net, skipped while notices cover every place of
// the bin and nothing was announced, with one full question all the same at the end of each
// safety period (SafetyPeriod.h).
class CRecycleBinWorker {
public:
    // How close together notices are asked about (AskRule.h).
    static constexpr DWORD kNoticeSpacingMilliseconds = ::kNoticeSpacingMilliseconds;

    CRecycleBinWorker(std::unique_ptr<RecycleBinQuestions> questions, RecycleFolderState folders, HWND window,
                      UINT answerMessage, UINT scanMessage);
    // Never waits for a question in flight: the thread holds what it reads and ends after it.
    ~CRecycleBinWorker();
    CRecycleBinWorker(const CRecycleBinWorker&) = delete;
    CRecycleBinWorker& operator=(const CRecycleBinWorker&) = delete;

    // False when the thread could not be started; then no answer ever comes.
    bool Running() const { return started; }

    // The interval's tick: look unless notices have shown that nothing changed.
    void Poll();
    // The shell announced a change of the bin: look soon, as for a change notice.
    void Announced();
    // Something changed (the bin was emptied, the folder way's settings changed): the next answer
    // must come from a question begun after this call. Returns the number that answer carries;
    // answers with a lower number are stale.
    unsigned LookNow();
    // Like LookNow, and the question starts from these folder settings.
    unsigned LookNow(const RecycleFolderState& folders);
    // An answer with the totals comes soon: a fresh question's, or the last answer again while its
    // totals hold (asked within the spacing, and no notice since on folders that cover the bin).
    void WantTotals();
    // While on, every answer carries the totals too; no question is added for them.
    void FollowTotals(bool follow);
    // Drives came or went, or the system's settings changed: walk the drives again before the next question.
    void DrivesChanged();
    // The newest answer not taken yet; false when there is none.
    bool TakeAnswer(RecycleBinAnswer& answer);

    struct Shared;

private:
    std::shared_ptr<Shared> shared;
    bool started = false;
};
