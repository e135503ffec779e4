#pragma once

#include "vcl/backend.h"

namespace vcl::web {

// An image list's pictures: a strip the page draws them from, each in its place.
class ImageStrip final : public ImageListPeer {
public:
    bool load(const AnsiString& resource) override;
    int count() const override { return pictures; }

    // The strip's picture on the page; 0 before one is loaded.
    int strip() const { return made; }

private:
    int made = 0;
    int pictures = 0;
};

} // namespace vcl::web
