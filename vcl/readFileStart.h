#pragma once

#include <cstddef>
#include <optional>

#include "vcl/AnsiString.h"

// Reads the start of the file at `path` (UTF-8): at most `limit` bytes, in one read, into
// `buffer`, as the file holds them (no line ends translated, no end-of-file character). It
// never waits for another program: a pipe, a terminal or a device gives what it holds at
// that moment, possibly nothing. The count read; none when the file cannot be opened.
std::optional<std::size_t> readFileStart(const AnsiString& path, char* buffer, std::size_t limit);
