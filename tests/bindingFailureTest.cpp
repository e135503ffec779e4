// The binding when the parser cannot be had. Built once per failure, each time against a
// binding that opens another library: PARSER_LIBRARY names it, EXPECTED_CALLS lists the
// calls a stand-in library must have seen (none for a library that does not exist).
#include <string>

#include <zandrel/zandrel.h>

#include "tests/check.h"
#include "tests/loadedLibrary.h"

TEST_CASE(constructsWithoutParserAndCallsNothingMore) {
    {
        zandrel unbound;
        CHECK(!unbound.parserHandle);
        CHECK_EQ(unbound.libraryHandle != nullptr, LIBRARY_LOADS);
    }
    if (!LIBRARY_LOADS)
        return;
    void* library = loadedLibrary(PARSER_LIBRARY);
    CHECK(library); // never unloaded
    auto calls = reinterpret_cast<const char* (*)()>(functionOf(library, "fakeExpatCalls"));
    CHECK(calls);
    CHECK_EQ(std::string(calls()), EXPECTED_CALLS);
}

CHECK_MAIN
