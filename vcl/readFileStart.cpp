/*
 * Hands the read on, unchanged, to the backend vcl::backend() returns.
 */
#include "vcl/readFileStart.h"

#include "vcl/backend.h"

std::optional<std::size_t> readFileStart(const AnsiString& path, char* buffer, std::size_t limit) {
    return vcl::backend().readFileStart(path, buffer, limit);
}
