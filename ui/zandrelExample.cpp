#include "ui/zandrelExample.h"

#include <cstdio>
#include <memory>

TFormMain* FormMain = nullptr;

namespace {

// At most this many bytes of the chosen file are read and parsed.
constexpr std::size_t readLimit = 512;

// The command's parser, kept in the form's field for as long as the command runs: destroyed,
// and the field cleared, on every way out.
class CommandParser {
public:
    CommandParser(myParser*& field, TTreeView* treeView) : field(field) {
        field = new myParser(treeView);
    }
    ~CommandParser() {
        delete field;
        field = nullptr;
    }
    CommandParser(const CommandParser&) = delete;
    CommandParser& operator=(const CommandParser&) = delete;

private:
    myParser*& field;
};

struct CloseStream {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

} // namespace

TFormMain::TFormMain(TComponent* Owner) : TForm(Owner) {}

void TFormMain::BitBtnGoClick(TObject*) {
    TreeViewMain->Items().Clear();
    CommandParser command(parser, TreeViewMain);
    if (!OpenDialogMain->Execute())
        return;

    char buffer[readLimit];
    std::size_t n;
    {
        // The name is a temporary only until the open has been tried.
        std::unique_ptr<std::FILE, CloseStream> stream(
            std::fopen(AnsiString(OpenDialogMain->FileName).constData(), "r"));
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
