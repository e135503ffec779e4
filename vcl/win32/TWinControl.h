#pragma once

#include <windows.h>

#include "vcl/AnsiString.h"
#include "vcl/win32/TComponent.h"

// A component with a window of its own: a child window of its owner's, placed and sized
// relative to the owner's client area. Its window knows it (GWLP_USERDATA), so that the
// owner can hand it what its window reports.
class TWinControl : public TComponent {
public:
    // A child window of the owner's, of `windowClass` with `style`, in the owner's font.
    TWinControl(TComponent* Owner, const wchar_t* windowClass, DWORD style, DWORD exStyle = 0);
    ~TWinControl() override;

    HWND Handle() const { return handle; }

    void SetLeft(int value);
    void SetTop(int value);
    void SetWidth(int value);
    void SetHeight(int value);
    // Told by screen readers, which take it from the window's text; never drawn.
    void SetAccessibleName(const AnsiString& value);
    // Scales its place and size, and those of its controls, by M / D.
    virtual void ScaleBy(int M, int D);

    // What the window reports to its parent: a command (WM_COMMAND's notification code), a
    // notification (WM_NOTIFY), with the result the parent returns for it.
    virtual void Command(WORD) {}
    virtual LRESULT Notify(NMHDR*) { return 0; }

    // The control whose window `window` is; null for any other window.
    static TWinControl* Of(HWND window);

protected:
    // For a window made otherwise (a form): it is created later, by `Attach`.
    explicit TWinControl(TComponent* Owner);
    void Attach(HWND window);
    void Place();
    // Scales the controls on its window by M / D.
    void ScaleControls(int M, int D);

    HWND handle = nullptr;
    RECT place{0, 0, 0, 0};
};
