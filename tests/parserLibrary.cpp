// Binds the test program to the parser library file PARSER_LIBRARY instead of the system's.
#include "xmlbinding/parserLibrary.h"

const char parserLibrary[] = PARSER_LIBRARY;
