#pragma once

#include <memory>

#include "vcl/AnsiString.h"
#include "vcl/TComponent.h"

namespace vcl {
class ImageListPeer;
}

// Pictures of 16 x 16 pixels, read from one strip in which they stand side by side.
class TImageList : public TComponent {
public:
    static constexpr int Width = 16;
    static constexpr int Height = 16;

    explicit TImageList(TComponent* Owner);
    ~TImageList() override;

    // The strip, a picture the program carries under this name; raises Exception, keeping
    // the pictures it has, when there is none or it is not a row of pictures.
    AnsiString Bitmap() const { return bitmap; }
    void SetBitmap(const AnsiString& resource);

    int Count() const;

    // The pictures as the platform has them, made now when they are not yet; only the
    // layer, its backends and their tests look in.
    vcl::ImageListPeer& peer();

private:
    AnsiString bitmap;
    std::unique_ptr<vcl::ImageListPeer> pictures;
};
