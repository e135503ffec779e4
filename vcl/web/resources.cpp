/*
 * Keeps the program's resources by name and makes page pictures of the PNGs among them. Carry
 * fills one shared map, which carried() searches; picture() remembers each answer, a miss
 * included, so a set must be added before picture() is first asked for its names.
 */
#include "vcl/web/resources.h"

#include <map>

#include "vcl/web/page.h"

namespace vcl::web {

namespace {

struct Picture {
    int made;
    int width, height;
};

// Made at the first call, so a Carry built during static initialization finds the map ready.
std::map<std::string, std::string_view, std::less<>>& resources() {
    static std::map<std::string, std::string_view, std::less<>> all;
    return all;
}

// A PNG's size, from its header; false for anything else.
bool pngSize(std::string_view bytes, int& width, int& height) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
    if (bytes.size() < 24 || bytes.substr(0, signature.size()) != signature)
        return false;
    // Most significant byte first: 0, 0, 1, 32 gives 288. The unsigned cast keeps bytes above 127
    // from turning negative.
    const auto number = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    width = number(16);
    height = number(20);
    return true;
}

} // namespace

Carry::Carry(const CarriedResource* set, std::size_t count) {
    // Only views are kept, so the bytes must outlive their use; a name already present keeps its
    // first bytes.
    for (std::size_t i = 0; i < count; ++i)
        resources().emplace(
            set[i].name,
            std::string_view(reinterpret_cast<const char*>(set[i].bytes), set[i].size));
}

std::string_view carried(const std::string& name) {
    const auto found = resources().find(name);
    return found == resources().end() ? std::string_view() : found->second;
}

int picture(const std::string& name, int* width, int* height) {
    static std::map<std::string, Picture, std::less<>> made;
    auto found = made.find(name);
    if (found == made.end()) {
        const std::string_view bytes = carried(name);
        Picture shown{0, 0, 0};
        if (pngSize(bytes, shown.width, shown.height))
            shown.made = page_picture(bytes.data(), int(bytes.size()));
        found = made.emplace(name, shown).first;
    }
    if (width)
        *width = found->second.width;
    if (height)
        *height = found->second.height;
    return found->second.made;
}

} // namespace vcl::web
