// The program without its own xmlparse.dll, and a DLL of that name where anyone may put one:
// in the folder it was started from, in a folder on PATH, in the folder of a file the user
// picked. None of them is loaded: the window works and the tree stays empty. The stand-in is
// a copy of the real DLL, named to the test in STAND_IN: loaded, it would fill the tree.
#include <cstdlib>
#include <string>

#include "tests/windows/commandDriver.h"

namespace {

// `name`, a folder of the test's own holding the stand-in and one document.
std::wstring placeWithStandIn(const wchar_t* name) {
    const char* standIn = std::getenv("STAND_IN");
    CHECK(standIn);
    const std::wstring place = folder(name);
    CHECK(CopyFileW(wide(standIn).c_str(), (place + L"\\xmlparse.dll").c_str(), FALSE));
    writeFile(place + L"\\invoice.xml", "<invoice><line/></invoice>");
    return place;
}

} // namespace

TEST_CASE(notFromTheFolderItWasStartedFrom) {
    const std::wstring place = placeWithStandIn(L"startFolder");
    CHECK(SetCurrentDirectoryW(place.c_str()));
    CHECK_EQ(parse(place + L"\\invoice.xml"), "");
}

TEST_CASE(notFromAFolderOnPath) {
    const std::wstring place = placeWithStandIn(L"onPath");
    wchar_t path[32767];
    GetEnvironmentVariableW(L"PATH", path, 32767);
    CHECK(SetEnvironmentVariableW(L"PATH", (place + L";" + path).c_str()));
    CHECK_EQ(parse(place + L"\\invoice.xml"), "");
}

// The dialog makes the folder of the picked file the current folder; the next command's
// parser is made in it.
TEST_CASE(notFromTheFolderOfAPickedFile) {
    const std::wstring place = placeWithStandIn(L"downloads");
    CHECK_EQ(parse(place + L"\\invoice.xml"), "");
    CHECK_EQ(parse(place + L"\\invoice.xml"), "");
}

CHECK_MAIN
