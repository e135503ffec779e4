#pragma once

#include <windows.h>

#include <commctrl.h>

#include "vcl/AnsiString.h"
#include "vcl/win32/TComponent.h"

// Pictures of 16 x 16 pixels, read from one strip in which they stand side by side; the
// strip's magenta pixels are transparent.
class TImageList : public TComponent {
public:
    static constexpr int Width = 16;
    static constexpr int Height = 16;

    explicit TImageList(TComponent* Owner);
    ~TImageList() override;

    // The strip, a bitmap the program carries under this name; raises Exception when there
    // is none or it is not a row of pictures.
    AnsiString Bitmap() const { return bitmap; }
    void SetBitmap(const AnsiString& resource);

    int Count() const { return ImageList_GetImageCount(handle); }
    HIMAGELIST Handle() const { return handle; }

private:
    AnsiString bitmap;
    HIMAGELIST handle;
};
