// The parse command on Windows beside special files that the harness made, in its folder
// SPECIAL_FILES, and on the console of the terminal it started the program from: the command
// takes what is there at that moment, never waits (the driver ends the test when it does),
// and the next command works.
#include <doctest/doctest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

#include "tests/commandDriver.h"

using commandDriver::parse;
using commandDriver::write;

TEST_CASE("special files never freeze the window") {
    const char* special = std::getenv("SPECIAL_FILES");
    REQUIRE(special);
    // Started from the harness's terminal, which nobody types into, the program has a console.
    DWORD mode;
    REQUIRE(GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode));
    const std::string made = std::string(special) + "\\";
    const struct {
        std::string row;
        std::string path;
    } rows[] = {
        {"a serial port nobody writes to", "COM1"},
        {"a pipe with no writer", made + "no-writer"},
        {"a pipe whose writer says nothing", made + "silent-writer"},
        {"the console, which nobody types into", "CON"},
    };
    for (const auto& row : rows) {
        INFO(row.row);
        CHECK(parse(row.path) == "");
        CHECK(parse(write("after.xml", "<after/>")) == "after");
    }
}
