#include "ui/zandrelExample.h"

#include <cstddef>

#include "vcl/readFileStart.h"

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

} // namespace

TFormMain::TFormMain(TComponent* Owner) : TForm(Owner) {}

void TFormMain::BitBtnGoClick(TObject*) {
    TreeViewMain->Items().Clear();
    ParserFieldScope command(parser, TreeViewMain);
    if (!OpenDialogMain->Execute())
        return;

    char buffer[readLimit];
    const auto n = readFileStart(OpenDialogMain->FileName, buffer, readLimit);
    if (!n)
        return;

    // Without a parser there is nothing to call: the tree stays empty.
    if (!parser->parserHandle)
        return;
    parser->Parse(parser->parserHandle, buffer, static_cast<int>(*n), 0);
    // A handler's failure reaches the message loop once the parser is gone.
    parser->rethrowHandlerException();
}
