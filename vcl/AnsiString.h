#pragma once

#include <cstddef>
#include <string>
#include <utility>

// The layer's 8-bit string: bytes, UTF-8 where they are text. A copy owns its bytes.
class AnsiString {
public:
    AnsiString() = default;
    // The bytes up to the terminating NUL; a null pointer gives the empty string.
    AnsiString(const char* text) : bytes(text ? text : "") {}
    AnsiString(const char* text, std::size_t length) : bytes(text, length) {}
    AnsiString(std::string text) : bytes(std::move(text)) {}

    // The bytes, NUL-terminated; valid while the string lives unchanged.
    const char* c_str() const noexcept { return bytes.c_str(); }
    int Length() const noexcept { return static_cast<int>(bytes.size()); }
    bool IsEmpty() const noexcept { return bytes.empty(); }

    friend bool operator==(const AnsiString&, const AnsiString&) = default;

private:
    std::string bytes;
};
