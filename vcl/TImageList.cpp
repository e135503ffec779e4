/*
 * Loads a strip of pictures through a platform object made on first use; Count gives 0 before that
 * without making one.
 */
#include "vcl/TImageList.h"

#include <string>

#include "vcl/Exception.h"
#include "vcl/backend.h"

TImageList::TImageList(TComponent* Owner) : TComponent(Owner) {}

TImageList::~TImageList() = default;

void TImageList::SetBitmap(const AnsiString& resource) {
    if (!peer().load(resource))
        throw Exception("Image strip " + std::string(resource.c_str()) +
                        " is missing or not a row of " + std::to_string(Width) + " x " +
                        std::to_string(Height) + " pictures");
    // Set only after a successful load: a failed one leaves the earlier name.
    bitmap = resource;
}

int TImageList::Count() const {
    return pictures ? pictures->count() : 0;
}

vcl::ImageListPeer& TImageList::peer() {
    if (!pictures)
        pictures = vcl::backend().imageList();
    return *pictures;
}
