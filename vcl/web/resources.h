#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The resources a program carries, each under its name: the build writes, for each set of
// them, a source file that holds their bytes and adds them as the program starts
// (carry-resources).
namespace vcl::web {

struct CarriedResource {
    const char* name;
    const unsigned char* bytes;
    std::size_t size;
};

// Adds a set of `count` resources, for as long as the program runs.
struct Carry {
    Carry(const CarriedResource* set, std::size_t count);
};

// The bytes of the resource `name`; empty when the program carries none of that name.
std::string_view carried(const std::string& name);

// The picture, a PNG, that the program carries as `name`, made once; 0 when there is none.
// Its size in pixels, when it has one.
int picture(const std::string& name, int* width = nullptr, int* height = nullptr);

} // namespace vcl::web
