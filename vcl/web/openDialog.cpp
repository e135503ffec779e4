#include <cstdlib>
#include <memory>

#include "vcl/web/peers.h"

namespace vcl::web {

namespace {

// The browser's own file chooser. It lists the user's files, never a path: the program gets
// the name of the file picked, and the page holds the file for reading its start.
class OpenDialog final : public OpenDialogPeer {
public:
    std::optional<AnsiString> execute(const AnsiString&) override {
        const std::unique_ptr<char, decltype(&std::free)> name(page_chooseFile(), &std::free);
        if (!name)
            return std::nullopt;
        return AnsiString(name.get());
    }
};

} // namespace

std::unique_ptr<OpenDialogPeer> Backend::openDialog(ControlPeer*) {
    return std::make_unique<OpenDialog>();
}

// Only a file the user picked can be read, and only its start.
std::optional<std::size_t> Backend::readFileStart(const AnsiString& path, char* buffer,
                                                  std::size_t limit) {
    const int read = page_readPicked(path.c_str(), buffer, int(limit));
    if (read < 0)
        return std::nullopt;
    return std::size_t(read);
}

} // namespace vcl::web
