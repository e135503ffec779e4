#include "xmlbinding/libraryLoader.h"

#ifdef _WIN32
#include <windows.h>

namespace zandrelLoader {

LibraryHandle openLibrary(const char* file) {
    return LoadLibraryA(file);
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
