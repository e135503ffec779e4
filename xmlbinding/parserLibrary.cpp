/*
 * Defines the parser library's file name from a build-time macro.
 */
#include "xmlbinding/parserLibrary.h"

const char parserLibrary[] = ZANDREL_PARSER_LIBRARY;
