#include "xmlbinding/libraryLoader.h"

#ifdef _WIN32
#include <windows.h>

namespace zandrelLoader {

// Only the program's own folder and the system folder are searched, never the current
// folder or PATH: a file of the same name that anyone put there must not run in this
// process. A full path is taken as it stands.
LibraryHandle openLibrary(const char* file) {
    return LoadLibraryExA(file, nullptr,
                          LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
}

LibraryFunction findFunction(LibraryHandle library, const char* name) {
    return reinterpret_cast<LibraryFunction>(GetProcAddress(static_cast<HMODULE>(library), name));
}

} // namespace zandrelLoader

#else
#include <dlfcn.h>

namespace zandrelLoader {

LibraryHandle openLibrary(const char* file) {
    return dlopen(file, RTLD_NOW | RTLD_LOCAL);
}

LibraryFunction findFunction(LibraryHandle library, const char* name) {
    return reinterpret_cast<LibraryFunction>(dlsym(library, name));
}

} // namespace zandrelLoader

#endif
