// A path of more than 260 characters, typed into the open dialog: a file ten folders deep in
// the test's own folder, whose tree the command shows.
#include <doctest/doctest.h>

#include <windows.h>

#include <string>

#include "tests/commandDriver.h"
#include "tests/win32/wideText.h"

namespace {

bool underWine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// `path` in the form that the file functions take at any length.
std::wstring anyLength(const std::string& path) {
    return L"\\\\?\\" + wide(path);
}

} // namespace

TEST_CASE("a typed path of more than 260 characters opens its file") {
    if (underWine()) {
        MESSAGE("skipped under wine: its open dialog takes the path into a buffer of 260 "
                "characters, which a longer one overruns (the program crashes in the dialog)");
        return;
    }
    std::string folder = commandDriver::path("deep");
    for (int level = 0; level < 10; ++level) {
        CreateDirectoryW(anyLength(folder).c_str(), nullptr);
        folder += "\\folder-" + std::to_string(level) + "-" + std::string(24, 'd');
    }
    CreateDirectoryW(anyLength(folder).c_str(), nullptr);
    const std::string path = folder + "\\deep.xml";
    REQUIRE(path.size() > 300);
    HANDLE file = CreateFileW(anyLength(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    REQUIRE(file != INVALID_HANDLE_VALUE);
    const char content[] = "<deep><x/></deep>";
    DWORD written = 0;
    WriteFile(file, content, DWORD(sizeof content - 1), &written, nullptr);
    CloseHandle(file);
    REQUIRE(written == sizeof content - 1);
    CHECK(commandDriver::parse(path) == "deep(x)");
}
