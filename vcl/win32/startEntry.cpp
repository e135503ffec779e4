// The program's entry, as the platform starts it.
#include "vcl/platform.h"

#include "vcl/win32/native.h"

namespace vcl {

// As the C runtime hands them to an entry: the command line past the program's name, which
// may be quoted, and the starter's show state where it gave one.
EntryArguments startEntry() {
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
    return {win32::instance(), line,
            start.dwFlags & STARTF_USESHOWWINDOW ? start.wShowWindow : SW_SHOWDEFAULT};
}

} // namespace vcl
