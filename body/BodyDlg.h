// The body window: the trash can on the desktop, with the settings it runs by. Its handlers are
// spread over the Body*.cpp files by what they serve; pieces with state of their own are members.
#pragma once
#include "BinView.h"
#include "Settings.h"
#include "StartupFade.h"
#include "WindowLevelKeeper.h"

#include "framework/Dialog.h"
#include "framework/Handles.h"
#include "lang/LanguageTable.h"
#include "recyclebin/DriveSystem.h"
#include "recyclebin/RecycleBinWorker.h"
#include "recyclebin/RecycleFolderWay.h"
#include "recyclebin/ShellBinNotices.h"
#include "recyclebin/SystemRecycleBin.h"
#include "render/CanPictureCache.h"
#include "render/DisplaySystem.h"
#include "render/LabelWnd.h"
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

    // Read at set-up, with the recycle folders scanned where no list was saved yet.
    void LoadSettings();
    // Read only on the window's thread, or while it waits.
    const CanSettings& Settings() const { return settings; }
    const CLanguageTable& Texts() const { return languageTable; }
    const CLabelWnd& Label() const { return label; }
    bool Scanning() const { return *scanDone == 0; }

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    // Builds the menu and shows it at the point; owner receives the chosen command.
    void OnContextMenu(HWND owner, POINT point) override;
    void OnDropFiles(HDROP drop) override;

private:
    // Set-up, the settings and the end.
    void CreateLabel();
    void StartStartupFade();
    // The stored position, or the nearest one that a monitor of the desktop shows.
    POINT ReachableStoredPosition() const;
    void SaveSettings();
    void TakeSettings(const DialogSettings& edited);
    void RunExitFade(DWORD stepMilliseconds);
    // Exit and the end of the session: whatever the can has open is closed as cancelled, then
    // the can fades out and its dialog ends.
    void EndProgram(DWORD fadeStepMilliseconds);
    void OnDestroy();
    void OnEndSession(bool ending);
    void TrimWorkingSet() const;

    // The picture.
    void ChoosePicture();
    void MeasurePicture();
    void ApplySize(int pixels);
    void DrawCan(HWND window, const std::wstring& picture, int pixels, BYTE opacity) const;
    // Redraws when the bin's state changed which picture shows.
    void ShowChosenPicture();
    LRESULT OnFadeStep(LPARAM opacity);
    LRESULT OnFadeInDone(LPARAM opacity);

    // The can's own windows: one dialog of each template at a time, all closed at the end.
    INT_PTR RunOwnDialog(CDialog& dialog);
    bool BringOpenDialogToFront(UINT dialogTemplate) const;
    void CloseOwnWindows() const;

    // The pointer, the keys and the label.
    LRESULT OnNcHitTest();
    void OnNcPaint() const;
    void OnDoubleClick();
    // Answered without the default handling, so that the release reaches OnNcRButtonUp.
    LRESULT OnNcRButtonDown();
    void OnNcRButtonUp();
    LRESULT OnKeyDown(WPARAM key);
    void ShowLabel();
    // A press on the can, a menu or a change of the desktop ends the label.
    void HideLabel();
    LRESULT OnDropDone();
    // What the last drop recycled can go back: the bin is not empty and some item's place is free.
    bool CanPutBack() const;

    // Commands; true when the command was handled here.
    bool OnCommand(WPARAM command);
    void OnAbout();
    void OnExit();
    void OnSize(int pixels);
    void OnEdit();
    void OnTrashInformation();
    void OnPutBack();
    void OnRemove();
    // The language at that position of the language list, loaded and kept as the setting.
    void OnChooseLanguage(int position);
    void OnEmptyRecycleBin();
    LRESULT OnEmptyingDone(WPARAM emptied);
    void OnOpenRecycleBin(WPARAM command);
    void OnRecycleBinProperties();
    // The shell's windows need a moment before the working set is worth trimming.
    void AwaitShellSettling();
    void OnShellSettled();

    // The recycle bin through its worker; the window's thread never asks the bin itself.
    RecycleFolderState FolderState() const;
    // Rebuilds the recycle-folder list with the busy icon showing; may turn to the shell for good.
    void ScanRecycleFolders(int verify);
    CSystemRecycleBin::FolderWay MakeFolderWay() const;
    void StartRecycleBinWorker();
    // Answers begun before this are stale from now on.
    void LookAnew();
    void OnRecycleBinEmptied();
    // The first fresh answer after an emptying: the empty sound, when the bin is empty and the
    // answer came soon enough to belong to the emptying.
    void SoundTheEmptying();
    // LookAnew, then at most that long for the fresh answer; false when none came in time.
    bool AskAnew(DWORD milliseconds);
    void AskBeforeMenu();
    // Waits, for at most the given time, for an answer that is not stale and takes it.
    bool AwaitFreshAnswer(DWORD milliseconds);
    bool TakeRecycleBinAnswer();
    LRESULT OnRecycleBinAnswer();
    // The shell's announcements reach the worker as a wake-up; the fixed drives' roots are
    // registered again whenever drives come or go.
    void RegisterBinNotices();
    LRESULT OnBinAnnounced(UINT message, WPARAM wParam, LPARAM lParam);
    void OnDrivesChanged();

    // The monitors: the can stays where the user can reach it.
    std::vector<RECT> WorkAreas() const;
    void KeepReachable();
    LRESULT OnKeepReachable();
    void OnSettingChange();
    void OnDesktopWatch();

    std::shared_ptr<const DriveSystem> drives;
    const DisplaySystem& displays;
    const SoundOutput& sounds;
    std::shared_ptr<const FileOperation> fileOperation;
    CanSettings settings;
    CLanguageTable languageTable;
    IconHandle icon;
    CWindowLevelKeeper levelKeeper{settings.windowLevel};
    // While the start-up fade may still send steps.
    std::shared_ptr<StartupFadeControl> startupFade;
    // The picture shown, its measured bounds, and the picture as it shows, rendered once.
    std::wstring currentPicture;
    PictureBounds pictureBounds;
    mutable CCanPictureCache canPicture;
    std::unique_ptr<CRecycleBinWorker> recycleBin;
    CBinView binView;
    CShellBinNotices binNotices;
    // 0 exactly while a recycle-folder scan runs; the busy icon's thread reads it.
    ScanFlag scanDone = std::make_shared<std::atomic<int>>(1);
    // From the first drop on.
    std::unique_ptr<CDropWorker> dropWorker;
    // The can's dialogs while they run, the innermost last.
    std::vector<CDialog*> openDialogs;
    // From the start of an emptying until its thread reports: one emptying at a time.
    bool emptying = false;
    // Set when an emptying succeeded with sounds on, until the next fresh answer.
    bool emptiedSoundDue = false;
    DWORD emptiedAt = 0;
    // Set once Exit or the end of the session has begun.
    bool programEnding = false;
    // The settings were deleted from the registry: the exit must not write them back.
    bool settingsRemoved = false;
    // Shared with the label's fade-in, which shows the newest totals the worker answered.
    std::shared_ptr<CKnownTotals> knownTotals = std::make_shared<CKnownTotals>();
    // Last: its totals source holds the drives, and at destruction it goes first, with
    // whatever fade is still running.
    CLabelWnd label;
};
