#pragma once

#include <memory>

#include "vcl/AnsiString.h"
#include "vcl/TComponent.h"

namespace vcl {
class OpenDialogPeer;
}

// The open-file dialog: every file listed, the platform's default options.
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* Owner);
    ~TOpenDialog() override;

    // Shows the dialog modally over the owner, on the last confirmed file (its folder, its
    // name); true when the user confirmed a file.
    bool Execute();

    // The confirmed path, in UTF-8.
    AnsiString FileName;

private:
    // Made with the first command, and kept.
    std::unique_ptr<vcl::OpenDialogPeer> dialog;
};
