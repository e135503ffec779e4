#pragma once

#include "tree/myParser.h"
#include "vcl/TBitBtn.h"
#include "vcl/TComponent.h"
#include "vcl/TForm.h"
#include "vcl/TImageList.h"
#include "vcl/TOpenDialog.h"
#include "vcl/TPublished.h"
#include "vcl/TTreeView.h"

// The main window: the element tree of a file, and the button that picks and parses it.
class TFormMain : public TForm {
public:
    explicit TFormMain(TComponent* Owner);

    // Bound to the components of the same name when the form is built.
    TTreeView* TreeViewMain = nullptr;
    TImageList* ImageList = nullptr;
    TBitBtn* BitBtnGo = nullptr;
    TOpenDialog* OpenDialogMain = nullptr;
    // The parser of the command in progress; null between commands.
    myParser* parser = nullptr;

    // "Parse file": shows the element tree of the file the user picks.
    void BitBtnGoClick(TObject* Sender);

    // The four components' fields and BitBtnGoClick, by name.
    static const TPublished published;
};

extern TFormMain* FormMain;
