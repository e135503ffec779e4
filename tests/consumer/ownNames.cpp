// The consumer's own names, the same as those the wrapper's loader has inside: neither the
// wrapper's header nor its library takes them from a program.
#include <zandrel/zandrel.h>

using LibraryHandle = int;
using LibraryFunction = int;

LibraryHandle openLibrary(const char*) {
    return 0;
}

LibraryFunction findFunction(LibraryHandle, const char*) {
    return 0;
}
