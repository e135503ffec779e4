#pragma once

#include "vcl/AnsiString.h"
#include "vcl/win32/TComponent.h"

// The open-file dialog: every file listed, the platform's default options.
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* Owner) : TComponent(Owner) {}

    // Shows the dialog modally over the owner, with the last confirmed file as its choice;
    // true when the user confirmed a file.
    bool Execute();

    // The confirmed path, in UTF-8.
    AnsiString FileName;
};
