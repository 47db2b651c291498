// The settings dialog: every setting outside the context menu's own toggles, with previews of
// both pictures. It edits copies; the body window takes them back after OK.
#pragma once
#include "ImageWnd.h"
#include "framework/Dialog.h"
#include "framework/Handles.h"

#include <string>

class CLanguageTable;

class CSetIconDialog : public CDialog {
public:
    // The owner is disabled while the dialog runs.
    explicit CSetIconDialog(HWND owner = nullptr);

    void SetValues(int size, int alpha, std::wstring emptyPicture, std::wstring fullPicture, int sound,
                   std::wstring emptySound, std::wstring fullSound, int windowLevel, int noMove, int toolTip, int maxSize,
                   int useShellQuery, int startup, int hideTrashCan, const CLanguageTable& table);

    const CLanguageTable* languageTable = nullptr;
    IconHandle icon;
    int size = 0;
    int alpha = 0;
    std::wstring emptyPicture;
    std::wstring fullPicture;
    int sound = 0;
    std::wstring fullSound;
    std::wstring emptySound;
    int windowLevel = 0;
    int noMove = 0;
    int toolTip = 0;
    int maxSize = 0;
    int useShellQuery = 0;
    int startup = 0;
    int hideTrashCan = 0;
    // Set by every change made in the dialog; the body window applies nothing without it.
    int modified = 0;
    CImageWnd emptyPreview;
    CImageWnd fullPreview;
    OSVERSIONINFOW version{};

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void UpdatePreviews();
    void EnableSoundControls();
    void SetTexts();
    void FillWindowLevels();

    LRESULT OnNotify(const NMHDR& header);
    void OnCommand(WPARAM wParam);
    void OnTrackbarPaint(int control, int& value);
    void ChoosePicture(std::wstring& picture);
    void ChooseSound(std::wstring& path, int edit);
    void PlaySound(const std::wstring& path) const;
    void OnImageDrop(WPARAM kind, const wchar_t* path);
    LRESULT OnDestroy();
};
