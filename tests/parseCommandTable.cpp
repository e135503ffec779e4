// The parse command as a user runs it, the same on every platform: the first 512 bytes of
// the chosen file as the file holds them, files picked by mistake, the files that cannot be
// opened, cancel.
#include <doctest/doctest.h>

#include <string>

#include "tests/commandDriver.h"

using commandDriver::parse;
using commandDriver::write;

namespace {

// `head`, a comment, then `tail`: `size` bytes in all.
std::string sized(const std::string& head, std::size_t size, const std::string& tail = "") {
    return head + "<!--" + std::string(size - head.size() - tail.size() - 7, 'x') + "-->" + tail;
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    while (times--)
        out += text;
    return out;
}

// `text` in UTF-16, little-endian or big-endian, without a byte-order mark; `text` is UTF-8
// of characters below U+10000.
std::string utf16(const std::string& text, bool bigEndian = false) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        unsigned c = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
        for (int i = 1; i < length; ++i)
            c = c << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        at += std::size_t(length);
        const char low = char(c & 0xFF), high = char(c >> 8);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

} // namespace

TEST_CASE("the tree shows the elements of the file's first 512 bytes") {
    const struct {
        std::string row;
        std::string name, content, tree;
    } rows[] = {
        {"well-formed, under 512 bytes", "catalog.xml",
         R"(<catalog xmlns:dc="urn:dc"><book><dc:title/></book><journal/></catalog>)",
         "catalog(book(dc:title), journal)"},
        {"exactly 512 bytes", "exact.xml", sized("<r><a/>", 512, "<z/>"), "r(a, z)"},
        {"513 bytes: the last one is never read", "late.xml", sized("<r><a/>", 512, "<z/>") + ">",
         "r(a, z)"},
        {"byte 512 inside a start tag", "cut.xml", sized("<r><a/>", 509) + "<cut/><late/></r>",
         "r(a)"},
        {"an element after byte 512 is never read", "after.xml", sized("<r>", 512) + "<late/></r>",
         "r"},
        {"document element not ended", "open.xml", "<a><b><c/>", "a(b(c))"},
        {"empty", "empty.xml", "", ""},
        {"spaces and names outside ASCII", "a file ü €.xml", "<ä><日本/></ä>", "ä(日本)"},
        // The file's own bytes, whatever they are: line ends count as the two bytes they are
        // and a byte 1A ends nothing.
        {"Windows line ends count as two bytes", "crlf.xml",
         "<r>" + repeated("\r\n", 251) + "<beyond/></r>\r\n", "r"},
        {"UTF-16LE with byte-order mark, a byte 1A in a name", "book.xml",
         "\xff\xfe" + utf16("<Книга><глава/></Книга>"), "Книга(глава)"},
        {"UTF-16LE, a byte 1A in the text", "le.xml", utf16("<r>业<x/></r>"), "r(x)"},
        {"UTF-16BE, a byte 1A in the text", "be.xml", utf16("<r>К<x/></r>", true), "r(x)"},
        {"UTF-16LE, the bytes 0D 0A across two characters", "split.xml", utf16("<r>ക\n<x/></r>"),
         "r(x)"},
    };
    for (const auto& row : rows) {
        INFO(row.row);
        CHECK(parse(write(row.name, row.content)) == row.tree);
    }
}

// The program neither crashes nor hangs, and shows no box: the tree holds the elements before
// what expat refuses.
TEST_CASE("a file picked by mistake shows what expat makes of its bytes") {
    std::string laughs = R"(<!DOCTYPE l [<!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">)";
    for (char entity = 'b'; entity <= 'h'; ++entity)
        laughs += std::string("<!ENTITY ") + entity + " \"" +
                  repeated(std::string("&") + char(entity - 1) + ';', 10) + "\">";
    laughs += R"(]><r><l x="&h;"/></r>)";
    REQUIRE(laughs.size() <= 512);
    const struct {
        std::string row;
        std::string name, content, tree;
    } rows[] = {
        {"malformed", "bad.xml", "<a><b></a><c/>", "a(b)"},
        {"binary", "image.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), ""},
        {"an encoding expat does not know", "unknown.xml",
         R"(<?xml version="1.0" encoding="x-unknown"?><a/>)", ""},
        // expat refuses to expand it: the start tag of l never completes.
        {"billion laughs in an attribute value", "laughs.xml", laughs, "r"},
        // 170 start tags fit in 512 bytes.
        {"deep nesting", "deep.xml", repeated("<e>", 200),
         repeated("e(", 169) + "e" + repeated(")", 169)},
    };
    for (const auto& row : rows) {
        INFO(row.row);
        CHECK(parse(write(row.name, row.content)) == row.tree);
    }
}

TEST_CASE("a file that cannot be opened leaves the tree empty") {
    const struct {
        std::string row;
        std::string path;
    } rows[] = {
        {"no such file", commandDriver::path("gone.xml")},
        // gone.xml in the folder gone, with the separator that a path in the test's folder has.
        {"a file in a missing folder",
         commandDriver::path("gone") +
             commandDriver::path("gone.xml").substr(commandDriver::folder().size())},
        {"a folder: the dialog goes into it, the user cancels", commandDriver::folder()},
    };
    for (const auto& row : rows) {
        INFO(row.row);
        CHECK(parse(write("before.xml", "<before/>")) == "before");
        CHECK(parse(row.path) == "");
    }
}

TEST_CASE("cancel after a parse leaves the tree empty") {
    CHECK(parse(write("one.xml", "<one/>")) == "one");
    CHECK(parse(std::nullopt) == "");
}

// A file held open would stay busy, and each command would take one more of the files the
// program may have open.
TEST_CASE("the command leaves the file it read closed") {
    const std::string path = write("closed.xml", "<closed/>");
    CHECK(parse(path) == "closed");
    CHECK_FALSE(commandDriver::heldOpen(path));
}

TEST_CASE("the dialog opens on the file last chosen: confirmed as it is, it is read again" *
          doctest::skip(!commandDriver::dialogShowsFileGiven)) {
    CHECK(parse(write("last.xml", "<last/>")) == "last");
    CHECK(parse("") == "last");
}

// The dialog shows the name last chosen; the path typed replaces it.
TEST_CASE("two commands on the same file give the same tree, a third on another file its own") {
    const std::string path = write("twice.xml", "<a><b/><c/></a>");
    CHECK(parse(path) == "a(b, c)");
    CHECK(parse(path) == "a(b, c)");
    CHECK(parse(write("other.xml", "<other/>")) == "other");
}
