// The command driver in the browser: the main window on the page, "Parse file" clicked and
// the browser's file chooser answered by the harness as a user answers it, the tree read
// back from the page.
#include <algorithm>

#include "tests/commandDriver.h"
#include "tests/web/harness.h"
#include "ui/zandrelExample.h"
#include "vcl/TApplication.h"
#include "vcl/web/peers.h"

namespace {

// The tree as the page shows it: each item's label, then its items in brackets.
extern "C" char* driver_outline(int tree);

TFormMain& form() {
    static TFormMain* made = [] {
        Application->Initialize();
        Application->SetTitle("Sample zandrel application");
        Application->CreateForm<TFormMain>(&FormMain);
        page_run(vcl::web::element(*FormMain));
        return FormMain;
    }();
    return *made;
}

// The harness takes a file's bytes as base64.
std::string base64(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        unsigned group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        for (std::size_t i = 0; i < 4; ++i)
            out += i <= count ? digits[group >> (18 - 6 * i) & 63] : '=';
    }
    return out;
}

} // namespace

namespace commandDriver {

const bool dialogShowsFileGiven = false;

std::string folder() {
    static const std::string made = harness::ask({{"op", "folder"}})["path"];
    return made;
}

std::string path(const std::string& name) {
    return folder() + "/" + name;
}

std::string write(const std::string& name, const std::string& bytes) {
    return harness::ask({{"op", "write"}, {"name", name}, {"base64", base64(bytes)}})["path"];
}

// The chooser lists files only, and starts with none picked: a user picks the one named, and
// cancels where none is named, or where the name is a folder's.
std::string parse(const std::optional<std::string>& path) {
    TFormMain& main = form();
    harness::ask({{"op", "choosers"}});
    const bool named = path && !path->empty();
    harness::ask({{"op", "answerChooser"},
                  {"paths", named ? nlohmann::json::array({*path}) : nlohmann::json()}});
    harness::boxes();
    harness::click(vcl::web::element(*main.BitBtnGo));
    const int shown = harness::ask({{"op", "choosers"}})["count"];
    const std::vector<std::string> boxes = harness::boxes();
    if (!boxes.empty())
        return "<a box: " + boxes.front() + ">";
    if (shown != 1 || main.parser)
        return "<dialog shown " + std::to_string(shown) + " times, parser left " +
               std::to_string(main.parser != nullptr) + ">";
    return harness::taken(driver_outline(vcl::web::element(*main.TreeViewMain)));
}

bool heldOpen(const std::string& path) {
    return harness::ask({{"op", "heldOpen"}, {"path", path}})["held"];
}

} // namespace commandDriver
