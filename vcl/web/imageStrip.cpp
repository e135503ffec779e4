/*
 * Loads an image list's pictures as one strip, made on the page through picture().
 */
#include "vcl/web/imageStrip.h"

#include "vcl/TImageList.h"
#include "vcl/web/peers.h"
#include "vcl/web/resources.h"

namespace vcl::web {

std::unique_ptr<ImageListPeer> Backend::imageList() {
    return std::make_unique<ImageStrip>();
}

bool ImageStrip::load(const AnsiString& resource) {
    int width = 0, height = 0;
    const int loaded = picture(resource.c_str(), &width, &height);
    // A strip refused here leaves the one loaded before, and its count, in place.
    if (!loaded || height != TImageList::Height || width == 0 || width % TImageList::Width != 0)
        return false;
    made = loaded;
    pictures = width / TImageList::Width;
    return true;
}

} // namespace vcl::web
