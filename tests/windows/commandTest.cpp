// The parse command on Windows: the first 512 bytes of a file as they are, the files that
// cannot be opened, special files, cancel.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/windows/commandDriver.h"

namespace {

// The test's own folder, with the files it writes.
const std::wstring files = folder(L"commandTest");

std::wstring write(const std::string& name, const std::string& content) {
    return writeFile(files + L"\\" + wide(name), content);
}

// Ends the test program when the command is still running a second after the dialog in
// which Open was pressed is gone: a read that waits for another program would freeze the
// window, and the test, for good. (Under wine without a window manager, a dialog takes two
// seconds to go.)
class Watchdog {
public:
    explicit Watchdog(const char* what) : what(what), thread([this] { watch(); }) {}
    ~Watchdog() {
        done = true;
        thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void watch() {
        DWORD gone = 0;
        for (; !done; Sleep(10)) {
            const HWND dialog = DialogAnswer::confirmed;
            if (!gone && dialog && !IsWindow(dialog))
                gone = GetTickCount();
            if (gone && GetTickCount() - gone > 1000) {
                std::printf("FAIL the window froze on %s\n", what);
                std::fflush(stdout);
                ExitProcess(1);
            }
        }
    }

    const char* what;
    std::atomic<bool> done{false};
    std::thread thread;
};

// `head`, a comment, then `tail`: `size` bytes in all.
std::string sized(const std::string& head, std::size_t size, const std::string& tail = "") {
    return head + "<!--" + std::string(size - head.size() - tail.size() - 7, 'x') + "-->" + tail;
}

// `text` (UTF-8) in UTF-16, little-endian or big-endian, without a byte-order mark.
std::string utf16(const std::string& text, bool bigEndian = false) {
    std::string bytes;
    for (const wchar_t c : wide(text)) {
        const char low = char(c & 0xff), high = char(c >> 8);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    while (times--)
        out += text;
    return out;
}

} // namespace

TEST_CASE(showsTheElementsOfTheFirst512Bytes) {
    const struct {
        const char* row;
        std::string name, content, tree;
    } rows[] = {
        {"well-formed", "catalog.xml", "<catalog><book><title/></book><journal/></catalog>",
         "catalog(book(title), journal)"},
        {"exactly 512 bytes", "exact.xml", sized("<r><a/>", 512, "<z/>"), "r(a, z)"},
        {"513 bytes: the last one is never read", "late.xml", sized("<r><a/>", 512, "<z/>") + ">",
         "r(a, z)"},
        {"byte 512 inside a start tag", "cut.xml", sized("<r><a/>", 509) + "<cut/></r>", "r(a)"},
        {"empty", "empty.xml", "", ""},
        {"malformed", "bad.xml", "<a><b></a><c/>", "a(b)"},
        {"names and a path outside ASCII", "a file \xc3\xbc \xe2\x82\xac.xml",
         "<\xc3\xa4><\xe6\x97\xa5\xe6\x9c\xac/></\xc3\xa4>", "\xc3\xa4(\xe6\x97\xa5\xe6\x9c\xac)"},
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
        check::Row named(row.row);
        CHECK_EQ(parse(write(row.name, row.content)), row.tree);
    }
}

TEST_CASE(aFileThatCannotBeOpenedLeavesTheTreeEmpty) {
    const struct {
        const char* row;
        std::wstring path;
    } rows[] = {
        {"no such file", files + L"\\gone.xml"},
        {"a folder: the dialog goes into it, the user cancels", files},
    };
    for (const auto& row : rows) {
        check::Row named(row.row);
        CHECK_EQ(parse(write("before.xml", "<before/>")), "before");
        CHECK_EQ(parse(row.path), "");
    }
}

// Special files that the harness made, in its folder SPECIAL_FILES: the command takes what
// is there at that moment, never waits, and the next command works.
TEST_CASE(specialFilesNeverFreezeTheWindow) {
    const char* special = std::getenv("SPECIAL_FILES");
    CHECK(special);
    const std::wstring made = wide(special) + L"\\";
    const struct {
        const char* row;
        std::wstring path;
    } rows[] = {
        {"a serial port nobody writes to", L"COM1"},
        {"a pipe with no writer", made + L"no-writer"},
        {"a pipe whose writer says nothing", made + L"silent-writer"},
    };
    for (const auto& row : rows) {
        check::Row named(row.row);
        {
            Watchdog watchdog(row.row);
            CHECK_EQ(parse(row.path), "");
        }
        CHECK_EQ(parse(write("after.xml", "<after/>")), "after");
    }
}

TEST_CASE(cancelAfterAParseLeavesTheTreeEmpty) {
    CHECK_EQ(parse(write("one.xml", "<one/>")), "one");
    CHECK_EQ(parse(L""), "");
}

CHECK_MAIN
