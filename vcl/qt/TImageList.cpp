#include "vcl/qt/TImageList.h"

#include <string>

#include "vcl/Exception.h"
#include "vcl/qt/qtString.h"
#include "vcl/qt/resourcePicture.h"

void TImageList::SetBitmap(const AnsiString& resource) {
    const QPixmap strip = resourcePicture(QStringLiteral(":/") + toQString(resource));
    if (strip.isNull() || strip.height() != Height || strip.width() % Width != 0)
        throw Exception("Image strip " + std::string(resource.c_str()) +
                        " is missing or not a row of " + std::to_string(Width) + " x " +
                        std::to_string(Height) + " pictures");
    bitmap = resource;
    images.clear();
    icons.clear();
    for (int left = 0; left < strip.width(); left += Width)
        images.push_back(strip.copy(left, 0, Width, Height));
}

QPixmap TImageList::Image(int index) const {
    return index >= 0 && index < Count() ? images[index] : QPixmap();
}

const QIcon& TImageList::Icon(int normal, int selected) const {
    auto [made, isNew] = icons.try_emplace({normal, selected});
    if (isNew) {
        made->second.addPixmap(Image(normal), QIcon::Normal);
        made->second.addPixmap(Image(selected), QIcon::Selected);
    }
    return made->second;
}
