/*
 * Converts text by calling the platform twice, first to measure, then to fill a string of that
 * size.
 */
#pragma once

#include <windows.h>

#include <string>

// UTF-16 text of the platform's wide functions as UTF-8, and back; a window's text as UTF-8.
inline std::string utf8(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The length counts the terminating null: "ü" measures 3 and keeps 2 bytes; a failure's 0
    // gives an empty string.
    std::string bytes(std::size_t(length > 0 ? length - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

inline std::wstring wide(const std::string& text) {
    // With -1 as length, conversion stops at the first null in `text`.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring out(std::size_t(length > 0 ? length - 1 : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, out.data(), length);
    return out;
}

inline std::string windowText(HWND window) {
    wchar_t text[512] = L"";
    // Longer text is cut to 511 characters.
    GetWindowTextW(window, text, 512);
    return utf8(text);
}
