#pragma once

// The file name under which the parser library is opened, set when the program is built.
// It lives in an object file of its own, so that a program linking the static `xmlbinding`
// can bind another file by defining the name itself.
extern const char parserLibrary[];
