#pragma once

// The library `file` when the process has it loaded already, without loading it; null
// otherwise. And a function of such a library by name.
#ifdef _WIN32
#include <windows.h>

inline void* loadedLibrary(const char* file) {
    return GetModuleHandleA(file);
}

inline void* functionOf(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
#else
#include <dlfcn.h>

inline void* loadedLibrary(const char* file) {
    void* library = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library); // only drops the count this look-up added
    return library;
}

inline void* functionOf(void* library, const char* name) {
    return dlsym(library, name);
}
#endif
