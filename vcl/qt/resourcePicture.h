#pragma once

#include <QImageReader>
#include <QPixmap>
#include <QString>

// A picture the program carries, at `path` among its resources, where the layer keeps
// pictures as PNG: read by Qt's own PNG reader. (Left to find the format, Qt would first
// load and ask every image plugin installed.) Null when there is no such picture.
inline QPixmap resourcePicture(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
