/*
 * Shows the platform's open-file dialog and carries the path between FileName and the dialog's
 * UTF-16 buffer, in both directions.
 */
#include "vcl/TOpenDialog.h"

#include <windows.h>

#include <commdlg.h>

#include <string>

#include "vcl/win32/native.h"
#include "vcl/win32/wideString.h"

// The platform's dialog is made anew for each command: nothing of it is kept.
struct TOpenDialog::Native {};

TOpenDialog::TOpenDialog(TComponent* Owner) : TComponent(Owner) {}

TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute() {
    std::wstring path = toWide(FileName);
    // The dialog writes its answer over the initial choice in this same buffer, so the path is
    // padded with NULs to leave room.
    path.resize(32768);
    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    if (auto* owner = dynamic_cast<TWinControl*>(Owner()))
        request.hwndOwner = vcl::win32::handle(*owner);
    request.lpstrFile = path.data();
    request.nMaxFile = DWORD(path.size());
    request.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
    // False on failure as well as on cancel; FileName then keeps its earlier value.
    if (!GetOpenFileNameW(&request))
        return false;
    FileName = fromWide(path.c_str());
    return true;
}
