#pragma once

// The operating system's loader, reduced to what the binding needs. A library once
// opened stays loaded until the process ends: there is deliberately no close. Inside the
// wrapper only, in a namespace of its own: a program linking the wrapper keeps these names.
namespace zandrelLoader {

using LibraryHandle = void*;
using LibraryFunction = void (*)();

// Opens the library `file`, a full path or a file name; null when it cannot be loaded. A
// file name is looked for where the system keeps its libraries (on Windows, beside the
// program and in the system folder only).
LibraryHandle openLibrary(const char* file);

// The library's function of exactly the name `name`; null when there is none.
LibraryFunction findFunction(LibraryHandle library, const char* name);

} // namespace zandrelLoader
