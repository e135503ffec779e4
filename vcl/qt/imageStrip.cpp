#include "vcl/qt/peers.h"
#include "vcl/qt/resourcePicture.h"

namespace vcl::qt {

std::unique_ptr<ImageListPeer> Backend::imageList() {
    return std::make_unique<ImageStrip>();
}

bool ImageStrip::load(const AnsiString& resource) {
    constexpr int width = TImageList::Width, height = TImageList::Height;
    const QPixmap strip = resourcePicture(QStringLiteral(":/") + toQString(resource));
    if (strip.isNull() || strip.height() != height || strip.width() % width != 0)
        return false;
    images.clear();
    icons.clear();
    for (int left = 0; left < strip.width(); left += width)
        images.push_back(strip.copy(left, 0, width, height));
    return true;
}

QPixmap ImageStrip::image(int index) const {
    return index >= 0 && index < int(images.size()) ? images[std::size_t(index)] : QPixmap();
}

const QIcon& ImageStrip::icon(int normal, int selected) const {
    auto [made, isNew] = icons.try_emplace({normal, selected});
    if (isNew) {
        made->second.addPixmap(image(normal), QIcon::Normal);
        made->second.addPixmap(image(selected), QIcon::Selected);
    }
    return made->second;
}

} // namespace vcl::qt
