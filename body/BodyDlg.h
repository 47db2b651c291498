// The body window: the trash can on the desktop, with the settings it runs by.
#pragma once
#include "RegistryHelper.h"
#include "Settings.h"
#include "StartupFade.h"

#include "framework/Dialog.h"
#include "framework/Handles.h"
#include "framework/StringList.h"
#include "lang/LanguageTable.h"
#include "recyclebin/DriveSystem.h"
#include "recyclebin/RecycleBinWorker.h"
#include "recyclebin/RecycleFolderWay.h"
#include "recyclebin/ShellBinNotices.h"
#include "recyclebin/SystemRecycleBin.h"
#include "render/CanPictureCache.h"
#include "render/DisplaySystem.h"
#include "render/LabelWnd.h"
#include "render/PictureBounds.h"
#include "shell/DropWorker.h"
#include "shell/FileOperation.h"
#include "shell/Sound.h"

#include <memory>
#include <string>
#include <vector>


class CBodyDlg : public CDialog {
public:
    // The drive and display seams let tests present drives and monitors the machine does not
    // have, the sound seam lets them hear what the can plays, the file operation seam lets them
    // hold the shell's work or have it refused. The recycle bin's worker shares the drives and the
    // drop's worker the file operation, so they outlive work still running at exit; the displays
    // must outlive the window and its label.
    explicit CBodyDlg(std::shared_ptr<const DriveSystem> drives = SharedSystemDrives(),
                      const DisplaySystem& displays = SystemDisplays(), const SoundOutput& sounds = SystemSound(),
                      std::shared_ptr<const FileOperation> fileOperation = SystemFileOperation());
    // For drives that outlive the window and its worker.
    explicit CBodyDlg(const DriveSystem& drives, const DisplaySystem& displays = SystemDisplays(),
                      const SoundOutput& sounds = SystemSound(),
                      std::shared_ptr<const FileOperation> fileOperation = SystemFileOperation());
    ~CBodyDlg() override = default;

    // Settings store.
    void LoadSettings();
    void SaveSettings();

    // Pictures.
    void ChoosePicture();
    void MeasurePicture();
    void ApplySize(int pixels);
    void DrawCan(HWND window, const std::wstring& picture, int pixels, BYTE opacity) const;

    // Recycle bin, as the worker last answered; the window's thread never asks the bin itself.
    bool IsRecycleBinEmpty() const { return recycleBinEmpty; }
    RecycleFolderState FolderState() const;
    // Rebuilds the recycle-folder list with the busy icon showing; may turn to the shell for good.
    void ScanRecycleFolders(int verify);

    void TrimWorkingSet() const;

    // The state record.
    CLanguageTable languageTable;
    IconHandle icon;
    std::wstring currentPicture;
    CanSettings settings;
    CRegistryHelper registry;
    PictureBounds pictureBounds;
    // The picture as it shows, rendered once.
    mutable CCanPictureCache canPicture;
    int desktopDetached = 0;
    // 0 exactly while a recycle-folder scan runs; the busy icon's thread reads it.
    ScanFlag scanDone = std::make_shared<std::atomic<int>>(1);

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    // Builds the menu and shows it at the point; owner receives the chosen command.
    void OnContextMenu(HWND owner, POINT point) override;
    void OnDropFiles(HDROP drop) override;

private:
    // Set-up and the end.
    // The stored position, or the nearest one that a monitor of the desktop shows.
    POINT ReachableStoredPosition() const;
    void StartStartupFade();
    void RunExitFade(DWORD stepMilliseconds);
    // Exit and the end of the session: whatever the can has open is closed as cancelled, then
    // the can fades out and its dialog ends.
    void EndProgram(DWORD fadeStepMilliseconds);
    void OnDestroy();
    void OnEndSession(bool ending);

    // The can's own windows.
    // Runs the dialog, owned by the can; returns what DoModal returns.
    INT_PTR RunOwnDialog(CDialog& dialog);
    // True when a dialog of that template runs already; it then comes to the front.
    bool BringOpenDialogToFront(UINT dialogTemplate) const;
    // The context menu and every dialog the can owns, the shell's question too, closed as cancelled.
    void CloseOwnWindows() const;

    // Messages.
    LRESULT OnFadeStep(LPARAM opacity);
    LRESULT OnFadeInDone(LPARAM opacity);
    LRESULT OnNcHitTest() const;
    void OnNcPaint() const;
    void OnDoubleClick();
    void OnNcRButtonUp();
    // The shell is done with a drop.
    LRESULT OnDropDone();
    // What the last drop recycled is still to be put back: the bin is not empty, nothing has put
    // it back or emptied the bin since, and some item's place is still free.
    bool CanPutBack() const;
    void OnPutBack();
    LRESULT OnKeyDown(WPARAM key);

    // Commands; true when the command was handled here.
    bool OnCommand(WPARAM command);
    void OnAbout();
    void OnExit();
    void OnSize(int pixels);
    void OnEmptyRecycleBin();
    LRESULT OnEmptyingDone(WPARAM emptied);
    void OnOpenRecycleBin(WPARAM command);
    void OnRecycleBinProperties();
    // The shell's windows need a moment before the working set is worth trimming.
    void AwaitShellSettling();
    void OnShellSettled();
    void OnTrashInformation();
    // Command 109: the settings dialog, and its values taken back after OK with a change.
    void OnEdit();
    void TakeSettings(const DialogSettings& edited);
    // The language at that position of the language list, loaded and kept as the setting.
    void OnChooseLanguage(int position);
    // After the user's Yes: the program's own shortcut, hidden icon and settings go, then it ends.
    void OnRemove();

    // The recycle bin through its worker.
    void StartRecycleBinWorker();
    // Answers begun before this are stale from now on.
    void LookAnew();
    void OnRecycleBinEmptied();
    // The first fresh answer after an emptying: the empty sound, when the bin is empty and the
    // answer came soon enough to belong to the emptying.
    void SoundTheEmptying();
    // LookAnew, then waits for the fresh answer for at most the given time and shows its choice;
    // false when none came in time.
    bool AskAnew(DWORD milliseconds);
    // The folder way's question as the worker runs it, on its own thread.
    CSystemRecycleBin::FolderWay MakeFolderWay() const;
    // Waits, for at most the given time, for an answer that is not stale and takes it.
    bool AwaitFreshAnswer(DWORD milliseconds);
    void AskBeforeMenu();
    // True when an answer was taken that is not stale.
    bool TakeRecycleBinAnswer();
    LRESULT OnRecycleBinAnswer();
    // Redraws when the answer changed which picture shows.
    void ShowChosenPicture();
    void ShowLabel();
    void OnDrivesChanged();
    // The monitors' work areas, or the primary one's when the system lists no monitors.
    std::vector<RECT> WorkAreas() const;
    // Moves the can onto the nearest monitor when less than a quarter of it shows.
    void KeepReachable();
    LRESULT OnKeepReachable();
    // The shell's announcements reach the worker as a wake-up; the fixed drives' roots are
    // registered again whenever drives come or go.
    void RegisterBinNotices();
    LRESULT OnBinAnnounced(UINT message, WPARAM wParam, LPARAM lParam);

    // Window levels and the desktop watch.
    void OnWindowPosChanging(WINDOWPOS* position) const;
    LRESULT OnNcHitTest();
    // A press on the can (its whole face is caption) ends the label.
    void OnNcButtonDown();
    // Answered without the default handling, so that the release reaches OnNcRButtonUp.
    LRESULT OnNcRButtonDown();
    void OnSettingChange();
    void CreateLabel();
    void OnWindowPosChanged(const WINDOWPOS& position);
    void OnActivate(WORD state);
    void OnDesktopWatch();
    bool KeepsAtBottom() const;
    void RequestMoveToBottom();
    LRESULT OnMoveToBottom();

    // The standard recycle-bin icon.
    void WriteHideTrashCan(DWORD value) const;

    std::shared_ptr<const DriveSystem> drives;
    // While the start-up fade may still send steps.
    std::shared_ptr<StartupFadeControl> startupFade;
    const DisplaySystem& displays;
    const SoundOutput& sounds;
    std::unique_ptr<CRecycleBinWorker> recycleBin;
    std::shared_ptr<const FileOperation> fileOperation;
    // From the first drop on.
    std::unique_ptr<CDropWorker> dropWorker;
    CShellBinNotices binNotices;
    bool recycleBinEmpty = true;
    // Answers numbered below this began before the bin or the settings last changed.
    unsigned freshAnswerFrom = 0;
    // Both guard the explicit move to the bottom: one is posted at a time, and the move's own
    // z-order change does not ask for another.
    bool moveToBottomPosted = false;
    bool movingToBottom = false;
    // Set once Exit or the end of the session has begun.
    bool programEnding = false;
    // The can's dialogs while they run, the innermost last.
    std::vector<CDialog*> openDialogs;
    // From the start of an emptying until its thread reports: one emptying at a time.
    bool emptying = false;
    // Set when an emptying succeeded with sounds on, until the next fresh answer.
    bool emptiedSoundDue = false;
    DWORD emptiedAt = 0;
    // The settings were deleted from the registry: the exit must not write them back.
    bool settingsRemoved = false;

public:
    // Last: its totals source holds the drives, and at destruction it goes first, with
    // whatever fade is still running.
    // Shared with the label's fade-in, which shows the newest totals the worker answered.
    std::shared_ptr<CKnownTotals> knownTotals = std::make_shared<CKnownTotals>();
    CLabelWnd label;
};
