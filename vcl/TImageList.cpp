/*
 * Takes the strip's pictures first and records its name only once that succeeded, so after an
 * Exception Bitmap still names the pictures in use.
 */
#include "vcl/TImageList.h"

#include <string>

#include "vcl/Exception.h"

void TImageList::SetBitmap(const AnsiString& resource) {
    if (!loadStrip(resource))
        throw Exception("Image strip " + std::string(resource.c_str()) +
                        " is missing or not a row of " + std::to_string(Width) + " x " +
                        std::to_string(Height) + " pictures");
    bitmap = resource;
}
