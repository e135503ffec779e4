// The page served without "xmlparse.wasm" beside it: the program starts, and the command
// shows no tree and no box, as on the desktop without the parser library.
#include <doctest/doctest.h>

#include "tests/commandDriver.h"

TEST_CASE("without the parser's module the tree stays empty") {
    CHECK(commandDriver::parse(commandDriver::write("alone.xml", "<a><b/></a>")) == "");
    CHECK(commandDriver::parse(std::nullopt) == "");
}
