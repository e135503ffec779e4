/*
 * Cuts a strip into pictures kept in order from the left, and pairs them into icons that are made
 * on first request and reused until another strip is loaded.
 */
#include "vcl/TImageList.h"

#include "vcl/qt/native.h"
#include "vcl/qt/qtString.h"
#include "vcl/qt/resourcePicture.h"

TImageList::TImageList(TComponent* Owner)
    : TComponent(Owner), pictures(std::make_unique<Native>()) {}

TImageList::~TImageList() = default;

bool TImageList::loadStrip(const AnsiString& resource) {
    const QPixmap strip = resourcePicture(QStringLiteral(":/") + toQString(resource));
    // A strip 48 wide and 16 high gives three pictures; one 50 wide leaves a remainder of 2 and is
    // refused, with the earlier pictures still in place.
    if (strip.isNull() || strip.height() != Height || strip.width() % Width != 0)
        return false;
    pictures->images.clear();
    // The icons hold the old strip's pictures and would go on showing them under the same indexes.
    pictures->icons.clear();
    for (int left = 0; left < strip.width(); left += Width)
        pictures->images.push_back(strip.copy(left, 0, Width, Height));
    return true;
}

int TImageList::Count() const {
    return static_cast<int>(pictures->images.size());
}

QPixmap TImageList::Native::image(int index) const {
    return index >= 0 && index < int(images.size()) ? images[std::size_t(index)] : QPixmap();
}

const QIcon& TImageList::Native::icon(int normal, int selected) const {
    auto [made, isNew] = icons.try_emplace({normal, selected});
    if (isNew) {
        made->second.addPixmap(image(normal), QIcon::Normal);
        made->second.addPixmap(image(selected), QIcon::Selected);
    }
    return made->second;
}
