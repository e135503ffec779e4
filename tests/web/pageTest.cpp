// What only the browser has: the page as the program's window, its tree as the keyboard and
// a screen reader know it, and the browser's own file chooser.
#include <doctest/doctest.h>

#include "tests/commandDriver.h"
#include "tests/web/harness.h"
#include "ui/zandrelExample.h"
#include "vcl/web/peers.h"

namespace {

using harness::taken;

extern "C" char* driver_titleAndIcon();
// The tree's shown items in order, each its label, "+" open or "-" closed when it has
// items, "*" when selected.
extern "C" char* driver_treeState(int tree);
extern "C" int driver_firstItem(int tree);

int treeElement() {
    return vcl::web::element(*FormMain->TreeViewMain);
}

} // namespace

TEST_CASE("the page is the window: its title is the caption, its icon the program's") {
    REQUIRE(commandDriver::parse(std::nullopt) == "");
    CHECK(taken(driver_titleAndIcon()) == "FormMain image/png");
}

TEST_CASE("the tree reads as a tree: levels and open states, to the keyboard and to a screen "
          "reader") {
    REQUIRE(commandDriver::parse(commandDriver::write("keys.xml", "<a><b><c/></b><d/></a>")) ==
            "a(b(c), d)");
    const int tree = treeElement();
    harness::click(tree);
    const struct {
        std::vector<std::string> keys;
        std::string state;
    } steps[] = {
        {{"ArrowDown"}, "a-*"},
        {{"*"}, "a+* b+ c d"},
        {{"ArrowDown", "ArrowDown"}, "a+ b+ c* d"},
        {{"ArrowLeft"}, "a+ b+* c d"},
        {{"ArrowLeft"}, "a+ b-* d"},
        {{"Enter"}, "a+ b+* c d"},
        {{"End"}, "a+ b+ c d*"},
        {{"Home", "ArrowLeft"}, "a-*"},
        {{"ArrowRight", "ArrowRight"}, "a+ b+* c d"},
    };
    for (const auto& step : steps) {
        harness::press(step.keys);
        CHECK(taken(driver_treeState(tree)) == step.state);
    }
    const nlohmann::json read = harness::ask({{"op", "treeItems"}, {"selector", "[role=tree]"}});
    CHECK(read["name"] == "Element tree");
    CHECK(read["items"].dump() ==
          R"([{"expanded":true,"level":1,"name":"a"},{"expanded":true,"level":2,"name":"b"},)"
          R"({"level":3,"name":"c"},{"level":2,"name":"d"}])");

    // A double-click opens and closes a node.
    const int first = driver_firstItem(tree);
    harness::ask({{"op", "mouse"}, {"x", first >> 16}, {"y", first & 0xFFFF}, {"clicks", 2}});
    CHECK(taken(driver_treeState(tree)) == "a-*");
}

TEST_CASE("F2 edits a label; Escape keeps it as it was") {
    REQUIRE(commandDriver::parse(commandDriver::write("label.xml", "<label/>")) == "label");
    harness::click(treeElement());
    harness::press({"ArrowDown", "F2", "x", "Escape"});
    CHECK(taken(driver_treeState(treeElement())) == "label*");
    harness::press({"F2", "n", "e", "w", "Enter"});
    CHECK(taken(driver_treeState(treeElement())) == "new*");
}

// The chooser waits for the user; meanwhile the program is in its command, and a click on
// "Parse file" is input to a window that takes none.
TEST_CASE("a second click while the chooser is open changes nothing") {
    REQUIRE(commandDriver::parse(std::nullopt) == "");
    const std::string path = commandDriver::write("once.xml", "<once/>");
    harness::ask({{"op", "choosers"}});
    harness::ask({{"op", "answerChooser"},
                  {"paths", nlohmann::json::array({path})},
                  {"clickFirst", harness::middle(vcl::web::element(*FormMain->BitBtnGo))}});
    harness::click(vcl::web::element(*FormMain->BitBtnGo));
    CHECK(harness::ask({{"op", "choosers"}})["count"] == 1);
    CHECK(taken(driver_treeState(treeElement())) == "once");
    CHECK(commandDriver::parse(path) == "once");
}
