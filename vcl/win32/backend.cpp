// The backend itself, and the platform's services that no peer gives.
#include "vcl/win32/peers.h"
#include "vcl/win32/wideString.h"

namespace vcl {

Backend& backend() {
    static win32::Backend win32Backend;
    return win32Backend;
}

std::string_view win32::Backend::programResource(const std::string& name) {
    HINSTANCE module = instance();
    HRSRC found = FindResourceW(module, toWide(name).c_str(), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    return bytes ? std::string_view(static_cast<const char*>(bytes), SizeofResource(module, found))
                 : std::string_view();
}

int win32::Backend::screenPixelsPerInch() {
    HDC screen = GetDC(nullptr);
    const int density = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return density;
}

// As the C runtime hands them to an entry: the command line past the program's name, which
// may be quoted, and the starter's show state where it gave one. The desktop knows a program
// by its file.
EntryArguments win32::Backend::startEntry(const char*) {
    const char* line = GetCommandLineA();
    bool quoted = false;
    for (; *line && (quoted || (*line != ' ' && *line != '\t')); ++line)
        if (*line == '"')
            quoted = !quoted;
    while (*line == ' ' || *line == '\t')
        ++line;
    STARTUPINFOW start{};
    start.cb = sizeof start;
    GetStartupInfoW(&start);
    return {instance(), line,
            start.dwFlags & STARTF_USESHOWWINDOW ? start.wShowWindow : SW_SHOWDEFAULT};
}

} // namespace vcl
