/*
 * Fills a native image list from a bitmap strip the program carries, replacing the old pictures
 * only when the strip's size fits.
 */
#include "vcl/TImageList.h"

#include "vcl/win32/native.h"
#include "vcl/win32/wideString.h"

TImageList::Native::Native()
    : handle(ImageList_Create(Width, Height, ILC_COLOR24 | ILC_MASK, 2, 2)) {}

TImageList::Native::~Native() {
    ImageList_Destroy(handle);
}

TImageList::TImageList(TComponent* Owner)
    : TComponent(Owner), pictures(std::make_unique<Native>()) {}

TImageList::~TImageList() = default;

// The strip's magenta pixels are transparent.
bool TImageList::loadStrip(const AnsiString& resource) {
    // A DIB section keeps the strip's own colours instead of the screen's, so the magenta still
    // matches exactly.
    auto* strip = static_cast<HBITMAP>(LoadImageW(vcl::win32::instance(), toWide(resource).c_str(),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!strip)
        return false;
    BITMAP size{};
    GetObjectW(strip, sizeof size, &size);
    // With 16 x 16 pictures, a 64 x 16 strip passes as four; a 40 x 16 one fails, as 40 % 16 is 8.
    const bool row = size.bmHeight == Height && size.bmWidth % Width == 0;
    if (row) {
        ImageList_RemoveAll(pictures->handle);
        ImageList_AddMasked(pictures->handle, strip, RGB(255, 0, 255));
    }
    DeleteObject(strip);
    return row;
}

int TImageList::Count() const {
    return ImageList_GetImageCount(pictures->handle);
}
