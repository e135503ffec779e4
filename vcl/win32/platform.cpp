/*
 * Fetches raw resource bytes from the program's own module and reads the screen's vertical pixel
 * density.
 */
#include "vcl/platform.h"

#include "vcl/win32/native.h"
#include "vcl/win32/wideString.h"

namespace vcl {

std::string_view programResource(const std::string& name) {
    HINSTANCE module = win32::instance();
    HRSRC found = FindResourceW(module, toWide(name).c_str(), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    // The view points into the loaded module, so nothing is copied or freed; a resource that is
    // not found gives an empty view.
    return bytes ? std::string_view(static_cast<const char*>(bytes), SizeofResource(module, found))
                 : std::string_view();
}

int screenPixelsPerInch() {
    HDC screen = GetDC(nullptr);
    const int density = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return density;
}

} // namespace vcl
