// The body window: the trash can on the desktop, with the settings it runs by. Each piece with
// state of its own is a member that takes the messages for it (the bin's link, the drops, the
// placement among the monitors, the menu's opening, the window level, the shortcut, the label);
// what is left here is what ties them together, in the Body*.cpp files by what it serves.
#pragma once
#include "BinLink.h"
#include "CanDrops.h"
#include "CanHotkey.h"
#include "CanPlacement.h"
#include "Emptying.h"
#include "MenuOpening.h"
#include "OwnDialogs.h"
#include "Settings.h"
#include "ShownPicture.h"
#include "WindowLevelKeeper.h"

#include "framework/Dialog.h"
#include "framework/AccessibleWindow.h"
#include "framework/DarkMode.h"
#include "framework/Handles.h"
#include "framework/WinApp.h"
#include "framework/UserPreferences.h"
#include "lang/LanguageTable.h"
#include "render/DisplaySystem.h"
#include "render/FadePlan.h"
#include "render/FadeRunner.h"
#include "res/resource.h"
#include "render/LabelWnd.h"
#include "shell/FileOperation.h"
#include "shell/Sound.h"

#include <functional>
#include <memory>
#include <string>

class CBodyDlg : public CDialog {
public:
    // The profile holds the settings, read at set-up and written at the end; it must outlive the
    // window. Seams for tests: drives and monitors the machine lacks, the sounds played, the
    // shell's file work held or refused, the user's look and motion preferences and the calls that
    // draw menus dark. The workers share the drives and the file operation, so they outlive work
    // still running at exit; the displays and the preferences must outlive the window and its label.
    explicit CBodyDlg(CWinApp& profile, std::shared_ptr<const DriveSystem> drives = SharedSystemDrives(),
                      const DisplaySystem& displays = SystemDisplays(), const SoundOutput& sounds = SystemSound(),
                      std::shared_ptr<const FileOperation> fileOperation = SystemFileOperation(),
                      const UserPreferences& preferences = SystemPreferences(),
                      const DarkModeCalls& darkMode = SystemDarkModeCalls());
    // For drives that outlive the window and its worker.
    explicit CBodyDlg(CWinApp& profile, const DriveSystem& drives, const DisplaySystem& displays = SystemDisplays(),
                      const SoundOutput& sounds = SystemSound(),
                      std::shared_ptr<const FileOperation> fileOperation = SystemFileOperation(),
                      const UserPreferences& preferences = SystemPreferences(),
                      const DarkModeCalls& darkMode = SystemDarkModeCalls());

    // Read at set-up, with the recycle folders scanned where no list was saved yet.
    void LoadSettings();
    // Read only on the window's thread, or while it waits.
    const CanSettings& Settings() const { return settings; }
    const CLanguageTable& Texts() const { return languageTable; }
    const CLabelWnd& Label() const { return label; }
    bool Scanning() const { return bin.Scanning(); }

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    // Builds the menu and shows it at the point; owner receives the chosen command.
    void OnContextMenu(HWND owner, POINT point) override;
    void OnDropFiles(HDROP drop) override;

private:
    // Set-up, the settings and the end.
    void OnWindowPosChanging(WINDOWPOS& position);
    // What set-up leaves until the can shows.
    void FinishSetUp();
    void SaveSettings();
    void OnEdit();
    void TakeSettings(const DialogSettings& edited);
    // The can's "Effect", unless the user wants no animations now.
    bool Fades() const { return FadesWanted(settings.fades, preferences); }
    // Exit and the end of the session: whatever the can has open is closed as cancelled; an Exit
    // fades the can out before its dialog ends.
    void EndProgram(bool fadeOut);
    LRESULT OnExitRequest();
    void OnDestroy();
    void OnEndSession(bool ending);
    void OnRemove();

    // The picture.
    void DrawCan(BYTE opacity) const;
    // Draws the plan's steps on the can's timer; at its end whenOver runs instead of a last step.
    void FadeCan(const FadePlan& plan, std::function<void()> whenOver);
    void ShowChosenPicture();
    void OnSize(int pixels);

    // What accessibility tools are told of the can.
    // Asks the bin for fresh totals too, for the next question.
    AccessibleFacts FactsForTools();

    // The pointer, the keys, the menu and the label.
    LRESULT OnNcHitTest();
    LRESULT OnNcRButtonDown();
    void OnNcRButtonUp();
    // The shortcut was pressed: the can comes forward, active, with its menu open.
    LRESULT OnHotkey(WPARAM id);
    void ShowLabel();
    void HideLabel();
    void OnTrashInformation();
    void OnChooseLanguage(int position);
    void OnDesktopWatch();
    // area: what WM_SETTINGCHANGE says changed; none for a change of the displays.
    void OnSettingChange(const wchar_t* area);
    LRESULT OnTaskbarCreated();

    // Commands; true when the command was handled here.
    bool OnCommand(WPARAM command);
    void OnAbout();

    // The recycle bin through its link, and the work handed to the shell; the window's thread
    // never asks the bin itself.
    void OnPoll();
    bool AskAnew(DWORD milliseconds);
    void TakeRecycleBinAnswer(const RecycleBinAnswer& answer);
    LRESULT OnRecycleBinAnswer();
    void OnRecycleBinEmptied();
    LRESULT OnEmptyingDone(WPARAM emptied);
    LRESULT OnDropDone(WPARAM number);
    LRESULT OnPutBackDone();

    CWinApp& profile;
    const SoundOutput& sounds;
    const UserPreferences& preferences;
    CMenuOpening menu;
    CanSettings settings;
    CLanguageTable languageTable;
    IconHandle icon;
    CWindowLevelKeeper levelKeeper{settings.windowLevel};
    CCanHotkey hotkey;
    // Explorer's announcement of a new taskbar, registered by name: it has no fixed number.
    const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    // The start-up fade and the exit fade, on the can's own timer.
    CFadeRunner fade{IDT_CAN_FADE};
    CShownPicture picture;
    CBinLink bin;
    CCanDrops drops;
    COwnDialogs ownDialogs;
    CEmptying emptying;
    // Shown: set-up has shown the can; the dialog's loop may still show it, and the rest of set-up
    // is still to come.
    enum class SetUpState { Running, Shown, Finished } setUpState = SetUpState::Running;
    // Set once Exit or the end of the session has begun.
    bool programEnding = false;
    // The settings were deleted from the registry: the exit must not write them back.
    bool settingsRemoved = false;
    // Another start's /exit; zero until set-up has registered it.
    UINT exitRequest = 0;
    // Answers the tools from the settings, the texts, the bin and the label.
    CAccessibleWindow accessible;
    // Holds the label declared after it, which it uses only once the window runs.
    CCanPlacement placement;
    // Last: its totals source holds the drives, and at destruction it goes first, with
    // whatever fade is still running.
    CLabelWnd label;
};
