#pragma once

#include <string>

#include "vcl/AnsiString.h"

// The layer's UTF-8 strings as the UTF-16 of the platform's wide functions, and back: the
// program's text reaches the screen and the file system as the characters it is, whatever
// the system's code page.
std::wstring toWide(const AnsiString& text);
AnsiString fromWide(const wchar_t* text);
