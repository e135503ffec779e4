/*
 * Converts between UTF-8 and UTF-16 by calling the platform twice, first for the length and then
 * for the characters.
 */
#include "vcl/win32/wideString.h"

#include <windows.h>

std::wstring toWide(const AnsiString& text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), text.Length(), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), text.Length(), wide.data(), length);
    return wide;
}

AnsiString fromWide(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // With -1 the count includes the terminator: "abc" gives 4, an empty text 1 and a failure 0.
    if (length <= 1)
        return AnsiString();
    std::string bytes(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
    bytes.pop_back(); // the terminating NUL
    return AnsiString(std::move(bytes));
}
