/*
 * Runs the platform's file dialog, made once, and carries the last confirmed path from one run to
 * the next in FileName.
 */
#include "vcl/TOpenDialog.h"

#include "vcl/TWinControl.h"
#include "vcl/backend.h"

TOpenDialog::TOpenDialog(TComponent* Owner) : TComponent(Owner) {}

TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute() {
    if (!dialog) {
        auto* owner = dynamic_cast<TWinControl*>(Owner());
        dialog = vcl::backend().openDialog(owner ? &owner->peer() : nullptr);
    }
    const std::optional<AnsiString> confirmed = dialog->execute(FileName);
    // Cancelled: FileName keeps its earlier value.
    if (!confirmed)
        return false;
    FileName = *confirmed;
    return true;
}
