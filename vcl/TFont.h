#pragma once

#include <bitset>
#include <functional>

#include "vcl/AnsiString.h"

// Character sets: only the one the platform picks itself. Windows' own headers name it too,
// with the same value.
using TFontCharset = unsigned char;
#ifndef DEFAULT_CHARSET
constexpr TFontCharset DEFAULT_CHARSET = 1;
#endif

// Colours: only the desktop's text colour.
enum TColor { clWindowText };

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
// A set of TFontStyle, indexed by style.
using TFontStyles = std::bitset<4>;

// The font of a form, as its description gives it; the form and its controls take it once
// it is set whole (Changed).
class TFont {
public:
    TFontCharset Charset = DEFAULT_CHARSET;
    TColor Color = clWindowText;
    // The height of the characters in pixels, negative as descriptions have it; 0 keeps the
    // platform's.
    int Height = 0;
    // The family; where it is missing, the platform's sans-serif stands in. Empty keeps the
    // platform's.
    AnsiString Name;
    TFontStyles Style;

    // Called by Changed, when the font has been set whole.
    std::function<void()> OnChange;
    void Changed() const {
        if (OnChange)
            OnChange();
    }
};
