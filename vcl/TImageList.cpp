#include "vcl/TImageList.h"

#include "vcl/Exception.h"

void TImageList::SetBitmap(const QString& file) {
    const QPixmap strip(file);
    if (strip.isNull() || strip.height() != Height || strip.width() % Width != 0)
        throw Exception(QStringLiteral("Image strip %1 is missing or not a row of %2 x %3 pictures")
                            .arg(file)
                            .arg(Width)
                            .arg(Height));
    bitmap = file;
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
