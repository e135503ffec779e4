#pragma once

#include <string>
#include <string_view>

#include "vcl/WinMain.h"

// What the layer's shared code asks of the platform besides the classes' own parts: each
// backend implements these. The program does not see them.
namespace vcl {

// The bytes of the raw-data resource `name` that the program carries (a form description),
// for as long as the program runs; empty when it carries none of that name.
std::string_view programResource(const std::string& name);

// The pixels per inch of the screen that forms are laid out on.
int screenPixelsPerInch();

// What the platform hands the program's entry, once the application exists.
struct EntryArguments {
    HINSTANCE instance;
    // The arguments after the program's name, as one line.
    std::string commandLine;
    // How the program's first window is to be shown.
    int show;
};

// Readies the platform for the program's entry (a desktop learns the program's identity,
// `desktopFileName`) and gives the arguments for it.
EntryArguments startEntry();

} // namespace vcl
