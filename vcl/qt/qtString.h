#pragma once

#include <QString>

#include "vcl/AnsiString.h"

// The layer's UTF-8 strings as Qt's and back.
inline QString toQString(const AnsiString& text) {
    return QString::fromUtf8(text.c_str(), text.Length());
}

inline AnsiString toAnsiString(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return AnsiString(bytes.constData(), std::size_t(bytes.size()));
}
