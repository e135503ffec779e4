// The program without its own xmlparse.dll, and a DLL of that name where anyone may put one:
// in the folder it was started from, in a folder on PATH, in the folder of a file the user
// picked. None of them is loaded: the window works and the tree stays empty. The stand-in is
// a copy of the real DLL, named to the test in STAND_IN: loaded, it would fill the tree.
#include <doctest/doctest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

#include "tests/commandDriver.h"
#include "tests/win32/wideText.h"

using commandDriver::parse;

namespace {

// `name`, a folder in the test's own, holding the stand-in and one document.
std::string placeWithStandIn(const std::string& name) {
    const char* standIn = std::getenv("STAND_IN");
    REQUIRE(standIn);
    const std::string place = commandDriver::path(name);
    CreateDirectoryW(wide(place).c_str(), nullptr);
    REQUIRE(CopyFileW(wide(standIn).c_str(), wide(place + "\\xmlparse.dll").c_str(), FALSE));
    commandDriver::write(name + "\\invoice.xml", "<invoice><line/></invoice>");
    return place;
}

} // namespace

TEST_CASE("not from the folder it was started from") {
    const std::string place = placeWithStandIn("startFolder");
    REQUIRE(SetCurrentDirectoryW(wide(place).c_str()));
    CHECK(parse(place + "\\invoice.xml") == "");
}

TEST_CASE("not from a folder on PATH") {
    const std::string place = placeWithStandIn("onPath");
    wchar_t path[32767];
    GetEnvironmentVariableW(L"PATH", path, 32767);
    REQUIRE(SetEnvironmentVariableW(L"PATH", (wide(place) + L";" + path).c_str()));
    CHECK(parse(place + "\\invoice.xml") == "");
}

// The dialog makes the folder of the picked file the current folder; the next command's
// parser is made in it.
TEST_CASE("not from the folder of a picked file") {
    const std::string place = placeWithStandIn("downloads");
    CHECK(parse(place + "\\invoice.xml") == "");
    CHECK(parse(place + "\\invoice.xml") == "");
}
