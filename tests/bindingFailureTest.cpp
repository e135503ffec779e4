// The binding when the parser cannot be had. Built once per failure, each time against a
// binding that opens another library: PARSER_LIBRARY names it, EXPECTED_CALLS lists the
// calls a stand-in library must have seen (none for a library that does not exist).
#include <doctest/doctest.h>

#include <string>

#include <zandrel/zandrel.h>

#include "tests/loadedLibrary.h"

TEST_CASE("constructsWithoutParserAndCallsNothingMore") {
    {
        zandrel unbound;
        REQUIRE(!unbound.parserHandle);
        REQUIRE_EQ(unbound.libraryHandle != nullptr, LIBRARY_LOADS);
    }
    if (!LIBRARY_LOADS)
        return;
    void* library = loadedLibrary(PARSER_LIBRARY);
    REQUIRE(library); // never unloaded
    auto calls = reinterpret_cast<const char* (*)()>(functionOf(library, "fakeExpatCalls"));
    REQUIRE(bool(calls));
    REQUIRE_EQ(std::string(calls()), EXPECTED_CALLS);
}
