/*
 * Keeps an image list's pictures in a native masked image list, filled from one bitmap resource
 * that holds them side by side.
 */
#include "vcl/win32/peers.h"
#include "vcl/win32/wideString.h"

namespace vcl::win32 {

std::unique_ptr<ImageListPeer> Backend::imageList() {
    return std::make_unique<ImageStrip>();
}

ImageStrip::ImageStrip()
    : handle(
          ImageList_Create(TImageList::Width, TImageList::Height, ILC_COLOR24 | ILC_MASK, 2, 2)) {}

ImageStrip::~ImageStrip() {
    ImageList_Destroy(handle);
}

bool ImageStrip::load(const AnsiString& resource) {
    auto* strip = static_cast<HBITMAP>(
        LoadImageW(instance(), toWide(resource).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!strip)
        return false;
    BITMAP size{};
    GetObjectW(strip, sizeof size, &size);
    // One picture high and a whole number of pictures wide; any other bitmap is refused, and the
    // pictures loaded before stay.
    const bool row = size.bmHeight == TImageList::Height && size.bmWidth % TImageList::Width == 0;
    if (row) {
        ImageList_RemoveAll(handle);
        ImageList_AddMasked(handle, strip, RGB(255, 0, 255));
    }
    // The list holds its own copy of the pixels by now.
    DeleteObject(strip);
    return row;
}

int ImageStrip::count() const {
    return ImageList_GetImageCount(handle);
}

} // namespace vcl::win32
