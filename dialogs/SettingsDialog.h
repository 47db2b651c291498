// The settings dialog: every setting outside the context menu's own toggles, with previews of
// both pictures. It edits a copy of its part of the settings; the body window takes it back after OK.
#pragma once
#include "DialogSettings.h"
#include "ImageWnd.h"
#include "framework/Dialog.h"
#include "framework/Handles.h"

#include <string>

class CLanguageTable;

// The opacity as the dialog shows it: alpha 0 to 255 as 0 to 100 percent, rounded.
int OpacityPercent(int alpha);
// The slider's value put into its language's text: the first "%N" becomes the number.
std::wstring SliderValueText(const std::wstring& format, int value);

class CSettingsDialog : public CDialog {
public:
    // The owner is disabled while the dialog runs; the sizes offered go up to maxSize.
    CSettingsDialog(HWND owner, const DialogSettings& settings, int maxSize, const CLanguageTable& texts);

    // What the dialog hands back: as it came, with the user's changes once OK ended it.
    const DialogSettings& Settings() const { return settings; }
    // Set by every change made in the dialog; the body window applies nothing without it.
    bool Modified() const { return modified; }

    CImageWnd emptyPreview;
    CImageWnd fullPreview;

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void ShowSliderValues();
    void UpdatePreviews();
    void EnableSoundControls();
    void SetTexts();
    void FillWindowLevels();
    // The switches' boxes checked as the settings are, and read back.
    void ShowSwitches();
    void TakeSwitches();

    LRESULT OnNotify(const NMHDR& header);
    void OnCommand(WPARAM wParam);
    void OnTrackbarPaint(int control, int& value);
    void ChoosePicture(std::wstring& picture);
    void ChooseSound(std::wstring& path, int edit);
    void PlaySound(const std::wstring& path) const;
    void OnImageDrop(PreviewKind kind, const wchar_t* path);
    LRESULT OnDestroy();
    // The dialog now stands on a monitor of another scale.
    LRESULT OnDpiChanged(UINT message, WPARAM wParam, const RECT& suggested);

    DialogSettings settings;
    const int maxSize;
    const CLanguageTable& languageTable;
    bool modified = false;
    IconHandle icon;
    OSVERSIONINFOW version{};
};
