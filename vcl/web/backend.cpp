// The backend itself, and the platform's services that no peer gives.
#include "vcl/web/peers.h"
#include "vcl/web/resources.h"

namespace vcl {

Backend& backend() {
    static web::Backend webBackend;
    return webBackend;
}

std::string_view web::Backend::programResource(const std::string& name) {
    return carried(name);
}

// The page lays out in CSS pixels, 96 to the inch; the browser scales them for denser
// screens itself.
int web::Backend::screenPixelsPerInch() {
    return 96;
}

// A page has no desktop entry and no command line. SW_SHOWDEFAULT, as the platform's entry
// is told when its starter names no other.
EntryArguments web::Backend::startEntry(const char*) {
    return {nullptr, {}, 10};
}

} // namespace vcl
