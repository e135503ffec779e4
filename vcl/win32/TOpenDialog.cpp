#include "vcl/win32/TOpenDialog.h"

#include <windows.h>

#include <commdlg.h>

#include <string>

#include "vcl/win32/TWinControl.h"
#include "vcl/win32/wideString.h"

bool TOpenDialog::Execute() {
    std::wstring path = toWide(FileName);
    path.resize(32768);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    if (auto* owner = dynamic_cast<TWinControl*>(Owner()))
        dialog.hwndOwner = owner->Handle();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = DWORD(path.size());
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
    if (!GetOpenFileNameW(&dialog))
        return false;
    FileName = fromWide(path.c_str());
    return true;
}
