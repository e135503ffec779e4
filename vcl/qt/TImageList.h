#pragma once

#include <QIcon>
#include <QObject>
#include <QPixmap>

#include <map>
#include <utility>
#include <vector>

#include "vcl/AnsiString.h"
#include "vcl/qt/TComponent.h"

// Pictures of 16 x 16 pixels, read from one strip in which they stand side by side.
class TImageList : public QObject {
    Q_OBJECT

public:
    static constexpr int Width = 16;
    static constexpr int Height = 16;

    explicit TImageList(TComponent* Owner) : QObject(Owner) {}

    // The strip, a picture the program carries under this name; raises Exception when there
    // is none or it is not a row of pictures.
    AnsiString Bitmap() const { return bitmap; }
    void SetBitmap(const AnsiString& resource);

    int Count() const { return static_cast<int>(images.size()); }
    QPixmap Image(int index) const;
    // Shows picture `normal`, and picture `selected` while selected; a missing one shows
    // nothing. Made once for each pair: trees ask for it on every paint.
    const QIcon& Icon(int normal, int selected) const;

private:
    AnsiString bitmap;
    std::vector<QPixmap> images;
    mutable std::map<std::pair<int, int>, QIcon> icons;
};
