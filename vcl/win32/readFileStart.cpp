#include "vcl/win32/peers.h"
#include "vcl/win32/wideString.h"

namespace {

// A console (CON) is read a line at a time: a read waits until one is typed, asynchronous or
// not, so that it could never be cancelled. Other character devices (NUL, a serial port)
// are no console.
bool isConsole(HANDLE file, DWORD type) {
    DWORD mode;
    return type == FILE_TYPE_CHAR && GetConsoleMode(file, &mode);
}

} // namespace

// The read is asynchronous, so that it can be given up: a file on a disk is waited for as
// any read is, while a read from a device or a pipe that cannot be answered at once is
// cancelled and gives what arrived, possibly nothing; a console is not read at all and gives
// nothing. The file is shared as the C runtime shares it: others may go on reading, writing
// or deleting it.
std::optional<std::size_t> vcl::win32::Backend::readFileStart(const AnsiString& path, char* buffer,
                                                              std::size_t limit) {
    HANDLE file = CreateFileW(toWide(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    OVERLAPPED read{}; // from the file's first byte
    read.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    DWORD n = 0;
    const DWORD type = GetFileType(file);
    if (read.hEvent && !isConsole(file, type) &&
        (ReadFile(file, buffer, DWORD(limit), nullptr, &read) ||
         GetLastError() == ERROR_IO_PENDING)) {
        if (!HasOverlappedIoCompleted(&read) && type != FILE_TYPE_DISK)
            CancelIoEx(file, &read);
        // The count is what arrived, also when the read ended in an error or was cancelled.
        GetOverlappedResult(file, &read, &n, TRUE);
    }
    if (read.hEvent)
        CloseHandle(read.hEvent);
    CloseHandle(file);
    return n;
}
