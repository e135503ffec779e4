#include "vcl/win32/TImageList.h"

#include <string>

#include "vcl/Exception.h"
#include "vcl/win32/TApplication.h"
#include "vcl/win32/wideString.h"

TImageList::TImageList(TComponent* Owner)
    : TComponent(Owner), handle(ImageList_Create(Width, Height, ILC_COLOR24 | ILC_MASK, 2, 2)) {}

TImageList::~TImageList() {
    ImageList_Destroy(handle);
}

void TImageList::SetBitmap(const AnsiString& resource) {
    auto* strip = static_cast<HBITMAP>(LoadImageW(Application->Instance, toWide(resource).c_str(),
                                                  IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    BITMAP size{};
    if (strip)
        GetObjectW(strip, sizeof size, &size);
    if (!strip || size.bmHeight != Height || size.bmWidth % Width != 0) {
        if (strip)
            DeleteObject(strip);
        throw Exception("Image strip " + std::string(resource.c_str()) +
                        " is missing or not a row of " + std::to_string(Width) + " x " +
                        std::to_string(Height) + " pictures");
    }
    ImageList_RemoveAll(handle);
    ImageList_AddMasked(handle, strip, RGB(255, 0, 255));
    DeleteObject(strip);
    bitmap = resource;
}
