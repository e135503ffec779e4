#pragma once

#include <QByteArray>

// The layer's 8-bit string: bytes, UTF-8 where they are text.
using AnsiString = QByteArray;
