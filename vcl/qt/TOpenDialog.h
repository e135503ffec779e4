#pragma once

#include <QObject>

#include <memory>

#include "vcl/AnsiString.h"
#include "vcl/qt/TComponent.h"

// The open-file dialog: every file listed, the platform's default options.
class TOpenDialog : public QObject {
    Q_OBJECT

public:
    explicit TOpenDialog(TComponent* Owner);
    ~TOpenDialog() override;

    // Shows the dialog modally over the owner; true when the user confirmed a file. It is
    // the same dialog each time, and opens on the last confirmed file: its folder, its name.
    bool Execute();

    // The confirmed path, in the file system's encoding of names.
    AnsiString FileName;

private:
    struct Dialog;
    std::unique_ptr<Dialog> shown;
};
