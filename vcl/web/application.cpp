#include "vcl/web/peers.h"
#include "vcl/web/resources.h"

namespace vcl::web {

namespace {

class Application final : public ApplicationPeer {
public:
    // The page's icon: the program's, when it carries one.
    void initialize(const AnsiString&) override {
        if (const int icon = picture("MAINICON"))
            page_setIcon(icon);
    }
    // A page shows no name of the program's besides its window's caption, its title.
    void setTitle(const AnsiString&) override {}

    // A page's window is never closed by the program's user, only left with the page: the
    // program handles events for as long as the page is open.
    void run(FormPeer& mainForm) override {
        page_run(window(&mainForm)->element);
        handleEventsUntil([] { return false; });
    }

    void showException(const AnsiString& title, const AnsiString& message) override {
        page_showBox(title.c_str(), message.c_str());
    }
};

} // namespace

void handleEventsUntil(const std::function<bool()>& done) {
    while (!done()) {
        paint();
        if (Window* target = page_next())
            target->handle();
    }
}

std::unique_ptr<ApplicationPeer> Backend::application(int&, char**) {
    return std::make_unique<Application>();
}

} // namespace vcl::web
