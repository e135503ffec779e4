#pragma once

#include <QObject>

#include "vcl/AnsiString.h"
#include "vcl/qt/TComponent.h"

// The open-file dialog: every file listed, the platform's default options.
class TOpenDialog : public QObject {
    Q_OBJECT

public:
    explicit TOpenDialog(TComponent* Owner) : QObject(Owner) {}

    // Shows the dialog modally over the owner; true when the user confirmed a file.
    bool Execute();

    // The confirmed path, in the file system's encoding of names.
    AnsiString FileName;
};
