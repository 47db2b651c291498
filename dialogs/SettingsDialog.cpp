// The settings dialog: every setting outside the context menu's own toggles, with previews of
// both pictures. It edits copies; the body window takes them back after OK.
#include "SettingsDialog.h"

#include "FileChoice.h"
#include "framework/DarkMode.h"
#include "framework/LaterWindows.h"
#include "framework/SystemLibrary.h"
#include "framework/SystemVersion.h"
#include "framework/Trace.h"
#include "lang/LanguageTable.h"
#include "render/LabelText.h"
#include "res/resource.h"
#include "shell/Sound.h"

#include <commctrl.h>

#include <string>

namespace {

constexpr int kSoundControls[] = {IDC_FULL_SOUND_LABEL, IDC_EMPTY_SOUND_LABEL, IDC_FULL_SOUND_PATH, IDC_EMPTY_SOUND_PATH,
                                  IDC_FULL_SOUND_TEST,  IDC_EMPTY_SOUND_TEST,  IDC_FULL_SOUND_BROWSE, IDC_EMPTY_SOUND_BROWSE};
constexpr int kMinSize = 16;
constexpr int kMinAlpha = 10;
constexpr int kMaxAlpha = 255;

// The trackbars' and the hotkey field's classes come with the common controls, loaded when the
// dialog is first made.
void RegisterControlClasses() {
    static const auto initialize = SystemLibraryFunction<decltype(InitCommonControlsEx)>(
        L"comctl32.dll", "InitCommonControlsEx", LibraryFrom::Manifest);
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_HOTKEY_CLASS};
    if (initialize && !initialize(&controls)) TraceFailure("InitCommonControlsEx");
}

// Each control and the table entry that labels it, in the order they are set.
const struct { int control; LanguageText text; } kControlTexts[] = {
    {IDC_NO_MOVE, LanguageText::DialogLockedPosition},
    {IDC_TOOL_TIP, LanguageText::DialogTrashInformation},
    {IDC_SOUND, LanguageText::DialogPlaySound},
    {IDC_SHELL_QUERY, LanguageText::DialogShellQuery},
    {IDC_STARTUP, LanguageText::DialogStartup},
    {IDC_HIDE_TRASH_CAN, LanguageText::DialogHideStandardIcon},
    {IDC_SIZE_LABEL, LanguageText::DialogIconSize},
    {IDC_ALPHA_LABEL, LanguageText::DialogTransparency},
    {IDC_FULL_SOUND_LABEL, LanguageText::DialogDropSound},
    {IDC_EMPTY_SOUND_LABEL, LanguageText::DialogEmptySound},
    {IDC_EMPTY_PICTURE, LanguageText::DialogEmptyPicture},
    {IDC_FULL_PICTURE, LanguageText::DialogFullPicture},
    {IDC_FULL_SOUND_TEST, LanguageText::DialogTest},
    {IDC_EMPTY_SOUND_TEST, LanguageText::DialogTestEmptySound},
    {IDC_FULL_SOUND_BROWSE, LanguageText::DialogBrowse},
    {IDC_EMPTY_SOUND_BROWSE, LanguageText::DialogBrowseEmptySound},
    {IDOK, LanguageText::DialogOk},
    {IDCANCEL, LanguageText::DialogCancel},
    {IDC_WINDOW_LEVEL_LABEL, LanguageText::DialogWindowLevel},
    {IDC_HOTKEY_LABEL, LanguageText::DialogShortcutKey},
};

// Each switch's box and the setting it stands for.
const struct { int control; bool DialogSettings::*value; } kSwitches[] = {
    {IDC_SOUND, &DialogSettings::playSounds},
    {IDC_NO_MOVE, &DialogSettings::lockedPosition},
    {IDC_TOOL_TIP, &DialogSettings::showTrashInformation},
    {IDC_SHELL_QUERY, &DialogSettings::askShell},
    {IDC_STARTUP, &DialogSettings::startWithWindows},
    {IDC_HIDE_TRASH_CAN, &DialogSettings::hideStandardIcon},
};

bool IsSwitch(WPARAM command) {
    for (const auto& entry : kSwitches)
        if (WPARAM(entry.control) == command) return true;
    return false;
}

constexpr LanguageText kWindowLevels[] = {LanguageText::DialogOnBottom, LanguageText::DialogNormal, LanguageText::DialogOnTop};

}  // namespace

int OpacityPercent(int alpha) { return (alpha * 100 + 127) / 255; }

std::wstring SliderValueText(const std::wstring& format, int value) {
    std::wstring text = format;
    ReplaceFirst(L"%N", std::to_wstring(value), text);
    return text;
}

CSettingsDialog::CSettingsDialog(HWND owner, const DialogSettings& values, int largestSize, const CLanguageTable& texts)
    : CDialog(IDD_SETTINGS, owner), settings(values), maxSize(largestSize), languageTable(texts) {
    // Before DoModal makes the window from its template.
    RegisterControlClasses();
}

BOOL CSettingsDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // Before the dialog first shows, so that its title bar never flashes light in the dark mode.
    FollowAppModeInTitleBar(hwnd, SystemPreferences(), SystemDarkModeCalls());

    emptyPreview.Create(GetDlgItem(hwnd, IDC_EMPTY_FRAME), L"EmptyImageWnd", IDC_EMPTY_PREVIEW);
    fullPreview.Create(GetDlgItem(hwnd, IDC_FULL_FRAME), L"FullImageWnd", IDC_FULL_PREVIEW);
    UpdatePreviews();

    SendDlgItemMessageW(hwnd, IDC_SIZE_TRACKBAR, TBM_SETRANGE, FALSE, MAKELPARAM(kMinSize, maxSize));
    SendDlgItemMessageW(hwnd, IDC_SIZE_TRACKBAR, TBM_SETPOS, TRUE, settings.size);
    SetDlgItemTextW(hwnd, IDC_MAX_SIZE_LABEL, std::to_wstring(maxSize).c_str());
    SendDlgItemMessageW(hwnd, IDC_ALPHA_TRACKBAR, TBM_SETRANGE, FALSE, MAKELPARAM(kMinAlpha, kMaxAlpha));
    SendDlgItemMessageW(hwnd, IDC_ALPHA_TRACKBAR, TBM_SETPOS, TRUE, settings.alpha);
    ShowSliderValues();

    icon = SetIconFromResource(IDI_PROGRAM);

    // The wide calls keep paths in any script as they are.
    SetDlgItemTextW(hwnd, IDC_FULL_SOUND_PATH, settings.fullSound.c_str());
    SetDlgItemTextW(hwnd, IDC_EMPTY_SOUND_PATH, settings.emptySound.c_str());
    ShowSwitches();
    EnableSoundControls();
    SendDlgItemMessageW(hwnd, IDC_HOTKEY, HKM_SETHOTKEY, WPARAM(settings.hotkey), 0);

    SetTexts();
    FillWindowLevels();

    version = SystemVersion();
    // From Vista on the recycle folders that the other way reads are gone: the shell must answer.
    if (IsVistaOrLater(version)) EnableWindow(GetDlgItem(hwnd, IDC_SHELL_QUERY), FALSE);
    return TRUE;
}

// The table never holds an empty text for these, so every template text is replaced; the wide
// calls show a language file's texts as the file means them, whatever the system's code page.
void CSettingsDialog::SetTexts() {
    SetWindowTextW(hwnd, languageTable.Text(LanguageText::DialogCaption).c_str());
    for (const auto& entry : kControlTexts) SetDlgItemTextW(hwnd, entry.control, languageTable.Text(entry.text).c_str());
}

void CSettingsDialog::ShowSwitches() {
    for (const auto& entry : kSwitches)
        CheckDlgButton(hwnd, entry.control, settings.*entry.value ? BST_CHECKED : BST_UNCHECKED);
}

void CSettingsDialog::TakeSwitches() {
    for (const auto& entry : kSwitches) {
        // Greyed from Vista on: the value passes through as it came.
        if (entry.control == IDC_SHELL_QUERY && IsVistaOrLater(version)) continue;
        settings.*entry.value = IsDlgButtonChecked(hwnd, entry.control) == BST_CHECKED;
    }
}

void CSettingsDialog::FillWindowLevels() {
    for (LanguageText level : kWindowLevels)
        SendDlgItemMessageW(hwnd, IDC_WINDOW_LEVEL, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(languageTable.Text(level).c_str()));
    SendDlgItemMessageW(hwnd, IDC_WINDOW_LEVEL, CB_SETCURSEL, WPARAM(settings.windowLevel), 0);
}

void CSettingsDialog::ShowSliderValues() {
    SetDlgItemTextW(hwnd, IDC_SIZE_VALUE, SliderValueText(languageTable.Text(LanguageText::DialogSizeValue), settings.size).c_str());
    SetDlgItemTextW(hwnd, IDC_ALPHA_VALUE,
                    SliderValueText(languageTable.Text(LanguageText::DialogOpacityValue), OpacityPercent(settings.alpha)).c_str());
}

void CSettingsDialog::UpdatePreviews() {
    for (CImageWnd* preview : {&emptyPreview, &fullPreview}) {
        const bool full = preview == &fullPreview;
        preview->kind = full ? PreviewKind::Full : PreviewKind::Empty;
        preview->size = settings.size;
        preview->picture = full ? settings.fullPicture : settings.emptyPicture;
        preview->opacity = settings.alpha / 255.0;
        InvalidateRect(preview->GetSafeHwnd(), nullptr, TRUE);
    }
}

void CSettingsDialog::EnableSoundControls() {
    const BOOL enable = IsDlgButtonChecked(hwnd, IDC_SOUND) == BST_CHECKED;
    for (int control : kSoundControls) EnableWindow(GetDlgItem(hwnd, control), enable);
}

LRESULT CSettingsDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NOTIFY:
        return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_COMMAND:
        OnCommand(wParam);
        break;
    case WM_IMAGEDROP:
        OnImageDrop(PreviewKind(wParam), reinterpret_cast<const wchar_t*>(lParam));
        break;
    case WM_DESTROY:
        return OnDestroy();
    case kDpiChangedMessage:
        return OnDpiChanged(message, wParam, *reinterpret_cast<const RECT*>(lParam));
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

LRESULT CSettingsDialog::OnDpiChanged(UINT message, WPARAM wParam, const RECT& suggested) {
    // Per-monitor version 2 lets the dialog manager scale the template's font and the controls
    // first; the rectangle the system suggests keeps the dialog under the pointer that moved it.
    const LRESULT result = CDialog::WindowProc(message, wParam, reinterpret_cast<LPARAM>(&suggested));
    if (!::SetWindowPos(hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                        suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE))
        TraceFailure("SetWindowPos");
    return result;
}

LRESULT CSettingsDialog::OnNotify(const NMHDR& header) {
    // A trackbar asks before each paint of itself, so the previews follow the thumb live.
    if (header.code == UINT(NM_CUSTOMDRAW) && (header.idFrom == IDC_ALPHA_TRACKBAR || header.idFrom == IDC_SIZE_TRACKBAR)) {
        OnTrackbarPaint(int(header.idFrom), header.idFrom == IDC_ALPHA_TRACKBAR ? settings.alpha : settings.size);
        return CDRF_DODEFAULT;
    }
    return Default(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void CSettingsDialog::OnTrackbarPaint(int control, int& value) {
    const int position = int(SendDlgItemMessageW(hwnd, control, TBM_GETPOS, 0, 0));
    if (position == value) return;
    value = position;
    ShowSliderValues();
    UpdatePreviews();
    modified = true;
}

void CSettingsDialog::OnCommand(WPARAM wParam) {
    // The whole wParam: a button's click is its identifier with notification code 0.
    if (IsSwitch(wParam)) {
        if (wParam == IDC_SOUND) EnableSoundControls();
        modified = true;
        return;
    }
    switch (wParam) {
    case MAKEWPARAM(IDC_WINDOW_LEVEL, CBN_SELCHANGE): modified = true; break;
    case MAKEWPARAM(IDC_HOTKEY, EN_CHANGE): modified = true; break;
    case IDC_EMPTY_PICTURE: ChoosePicture(settings.emptyPicture); break;
    case IDC_FULL_PICTURE: ChoosePicture(settings.fullPicture); break;
    case IDC_FULL_SOUND_TEST: PlaySound(settings.fullSound); break;
    case IDC_EMPTY_SOUND_TEST: PlaySound(settings.emptySound); break;
    case IDC_FULL_SOUND_BROWSE: ChooseSound(settings.fullSound, IDC_FULL_SOUND_PATH); break;
    case IDC_EMPTY_SOUND_BROWSE: ChooseSound(settings.emptySound, IDC_EMPTY_SOUND_PATH); break;
    }
}

void CSettingsDialog::ChoosePicture(std::wstring& picture) {
    const auto chosen = ChooseFile(hwnd, kPictureChoice);
    if (!chosen) return;
    picture = *chosen;
    UpdatePreviews();
    modified = true;
}

void CSettingsDialog::ChooseSound(std::wstring& path, int edit) {
    const auto chosen = ChooseFile(hwnd, kSoundChoice);
    if (!chosen) return;
    path = *chosen;
    SetDlgItemTextW(hwnd, edit, path.c_str());
    modified = true;
}

void CSettingsDialog::PlaySound(const std::wstring& path) const { PlaySoundFile(path); }

void CSettingsDialog::OnImageDrop(PreviewKind kind, const wchar_t* path) {
    (kind == PreviewKind::Empty ? settings.emptyPicture : settings.fullPicture) = path;
    UpdatePreviews();
    modified = true;
}

LRESULT CSettingsDialog::OnDestroy() {
    const LRESULT result = CDialog::WindowProc(WM_DESTROY, 0, 0);
    icon.reset();
    return result;
}

void CSettingsDialog::OnOK() {
    settings.alpha = int(SendDlgItemMessageW(hwnd, IDC_ALPHA_TRACKBAR, TBM_GETPOS, 0, 0));
    TakeSwitches();
    // The list holds the levels in their order; with none selected the level stays as it was.
    const LRESULT chosen = SendDlgItemMessageW(hwnd, IDC_WINDOW_LEVEL, CB_GETCURSEL, 0, 0);
    if (chosen != CB_ERR) settings.windowLevel = WindowLevel(chosen);
    settings.hotkey = int(LOWORD(SendDlgItemMessageW(hwnd, IDC_HOTKEY, HKM_GETHOTKEY, 0, 0)));
    CDialog::OnOK();
}
