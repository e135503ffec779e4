#include "ui/zandrelExample.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <memory>

TFormMain* FormMain = nullptr;

const TPublished TFormMain::published{
    "TFormMain",
    {VCL_PUBLISHED_FIELD(TFormMain, TreeViewMain), VCL_PUBLISHED_FIELD(TFormMain, ImageList),
     VCL_PUBLISHED_FIELD(TFormMain, BitBtnGo), VCL_PUBLISHED_FIELD(TFormMain, OpenDialogMain)},
    {VCL_PUBLISHED_METHOD(TFormMain, BitBtnGoClick)}};

namespace {

// At most this many bytes of the chosen file are read and parsed.
constexpr std::size_t readLimit = 512;

// The scope of the form's `parser` field: a new parser in it for as long as the command
// runs, destroyed and the field cleared on every way out.
class ParserFieldScope {
public:
    ParserFieldScope(myParser*& field, TTreeView* treeView) : field(field) {
        field = new myParser(treeView);
    }
    ~ParserFieldScope() {
        delete field;
        field = nullptr;
    }
    ParserFieldScope(const ParserFieldScope&) = delete;
    ParserFieldScope& operator=(const ParserFieldScope&) = delete;

private:
    myParser*& field;
};

struct CloseStream {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

// Opens `path` for reading as a text stream, as fopen(path, "r") does, except that on POSIX
// neither the open nor a read waits for another program: a pipe nobody writes to, a terminal
// nobody types into or a device with nothing to say gives what it has at that moment,
// possibly nothing. A regular file reads as ever. A terminal does not become the program's
// own.
std::FILE* openWithoutWaiting(const char* path) {
#ifdef _WIN32
    return std::fopen(path, "r");
#else
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    std::FILE* stream = fdopen(fd, "r");
    if (!stream)
        close(fd);
    return stream;
#endif
}

} // namespace

TFormMain::TFormMain(TComponent* Owner) : TForm(Owner) {}

void TFormMain::BitBtnGoClick(TObject*) {
    TreeViewMain->Items().Clear();
    ParserFieldScope command(parser, TreeViewMain);
    if (!OpenDialogMain->Execute())
        return;

    char buffer[readLimit];
    std::size_t n;
    {
        std::unique_ptr<std::FILE, CloseStream> stream(
            openWithoutWaiting(OpenDialogMain->FileName.c_str()));
        if (!stream)
            return;
        n = std::fread(buffer, 1, readLimit, stream.get());
    }

    // Without a parser there is nothing to call: the tree stays empty.
    if (!parser->parserHandle)
        return;
    parser->Parse(parser->parserHandle, buffer, static_cast<int>(n), 0);
    // A handler's failure reaches the message loop once the parser is gone.
    parser->rethrowHandlerException();
}
