#pragma once

#include <QFileIconProvider>
#include <QObject>
#include <QPointer>

#include <memory>

#include "vcl/AnsiString.h"
#include "vcl/qt/TComponent.h"

// The open-file dialog: every file listed, the platform's default options.
class QFileDialog;

class TOpenDialog : public QObject {
    Q_OBJECT

public:
    explicit TOpenDialog(TComponent* Owner);
    ~TOpenDialog() override;

    // Shows the dialog modally over the owner; true when the user confirmed a file.
    bool Execute();

    // The confirmed path, in the file system's encoding of names.
    AnsiString FileName;

private:
    // How the dialog tells the types of the files it lists.
    std::unique_ptr<QFileIconProvider> types;
    // Made at the first Execute and kept: a dialog made anew for each would leave memory
    // behind every time (its file system model's thread, caches and the heap they grow).
    QPointer<QFileDialog> dialog;
};
