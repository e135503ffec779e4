#include <fcntl.h>
#include <unistd.h>

#include "vcl/qt/peers.h"

// Opened without blocking, a FIFO with no writer opens and any read returns at once. A
// terminal does not become the program's own.
std::optional<std::size_t> vcl::qt::Backend::readFileStart(const AnsiString& path, char* buffer,
                                                           std::size_t limit) {
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0)
        return std::nullopt;
    const ssize_t n = read(file, buffer, limit);
    close(file);
    return n > 0 ? std::size_t(n) : 0;
}
