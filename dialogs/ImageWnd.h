// The settings dialog's live preview of one can picture, at the chosen size and opacity.
#pragma once
#include "framework/Wnd.h"
#include "render/PictureBounds.h"

#include <string>

// Which of the two pictures a preview shows; sent with a picture dropped on it.
enum class PreviewKind : WPARAM { Empty = 0, Full = 1 };

class CImageWnd : public CWnd {
public:
    CImageWnd() = default;

    // Creates the preview over the whole of a frame of the dialog, as its visible child, and
    // lets it take files dropped from the shell.
    bool Create(HWND frame, const wchar_t* windowName, UINT id);

    PreviewKind kind = PreviewKind::Empty;
    int size = 128;
    double opacity = 1.0;
    std::wstring picture;
    PictureBounds pictureBounds;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDropFiles(HDROP drop) override;

private:
    void OnPaint();
};
