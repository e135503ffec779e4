#include <windows.h>

#include <dlgs.h>
#include <shobjidl.h>

#include <cstdio>
#include <memory>
#include <string>

#include "vcl/Exception.h"
#include "vcl/win32/peers.h"
#include "vcl/win32/wideString.h"

namespace {

struct Release {
    void operator()(IUnknown* object) const { object->Release(); }
};

// An interface of the platform's, released when it goes.
template <class Interface> using Held = std::unique_ptr<Interface, Release>;

// What the platform gave when it could not do what the dialog asked: the command ends with
// its error, which the application shows.
void check(HRESULT result) {
    if (SUCCEEDED(result))
        return;
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    throw Exception(std::string("The open dialog failed: error ") + code);
}

// Opens `dialog` on the file at `path`: its folder shown, its name in the name field; the
// whole path as the name when the folder cannot be had (gone since, say), so that Open picks
// that file again.
void showOn(IFileOpenDialog& dialog, const std::wstring& path) {
    const std::size_t name = path.find_last_of(L'\\') + 1;
    IShellItem* made = nullptr;
    if (name > 0 && SUCCEEDED(SHCreateItemFromParsingName(path.substr(0, name).c_str(), nullptr,
                                                          IID_PPV_ARGS(&made)))) {
        const Held<IShellItem> folder(made);
        check(dialog.SetFolder(folder.get()));
        check(dialog.SetFileName(path.substr(name).c_str()));
        return;
    }
    check(dialog.SetFileName(path.c_str()));
}

// Whenever the dialog shows a folder, the first as its window is made, its name field (edt1,
// the file dialogs' name box) shows what it holds selected, as the platform's dialogs show
// it, so that what the user types replaces it: wine's left the cursor before the name it
// opens with, and a path typed went in front of the old name. It lives as long as the
// command, on whose dialog it waits; nothing counts references to it.
class NameSelected : public IFileDialogEvents {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        *object = id == IID_IUnknown || id == IID_IFileDialogEvents ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE OnFolderChange(IFileDialog* dialog) override {
        IOleWindow* window = nullptr;
        if (FAILED(dialog->QueryInterface(IID_PPV_ARGS(&window))))
            return S_OK;
        const Held<IOleWindow> held(window);
        HWND box = nullptr;
        if (SUCCEEDED(window->GetWindow(&box)))
            SendDlgItemMessageW(box, edt1, EM_SETSEL, 0, -1);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnFileOk(IFileDialog*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnFolderChanging(IFileDialog*, IShellItem*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE OnSelectionChange(IFileDialog*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnShareViolation(IFileDialog*, IShellItem*,
                                               FDE_SHAREVIOLATION_RESPONSE*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE OnTypeChange(IFileDialog*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnOverwrite(IFileDialog*, IShellItem*,
                                          FDE_OVERWRITE_RESPONSE*) override {
        return E_NOTIMPL;
    }
};

// The platform's dialog is made anew for each command. What is kept is the thread's COM
// apartment that it lives in, entered with the first command, not at start-up, and left
// with the component.
class OpenDialog final : public vcl::OpenDialogPeer {
public:
    explicit OpenDialog(vcl::ControlPeer* owner) : owner(owner) {}
    ~OpenDialog() override {
        if (entered)
            CoUninitialize();
    }
    OpenDialog(const OpenDialog&) = delete;
    OpenDialog& operator=(const OpenDialog&) = delete;

    std::optional<AnsiString> execute(const AnsiString& file) override;

private:
    vcl::ControlPeer* const owner;
    const bool entered =
        SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
};

std::optional<AnsiString> OpenDialog::execute(const AnsiString& file) {
    NameSelected events;
    IFileOpenDialog* made = nullptr;
    check(
        CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&made)));
    const Held<IFileOpenDialog> dialog(made);
    // Only what has a path; a name is taken as typed, whether or not there is such a file:
    // the read says whether it opens, and a device (COM1, CON) is picked by a name that no
    // folder lists.
    FILEOPENDIALOGOPTIONS options;
    check(dialog->GetOptions(&options));
    check(dialog->SetOptions((options | FOS_FORCEFILESYSTEM) &
                             ~(FOS_FILEMUSTEXIST | FOS_PATHMUSTEXIST)));
    if (!file.IsEmpty())
        showOn(*dialog, toWide(file));
    DWORD advised;
    check(dialog->Advise(&events, &advised));
    const HRESULT shown = dialog->Show(owner ? vcl::win32::windowOf(owner)->handle : nullptr);
    dialog->Unadvise(advised);
    if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED))
        return std::nullopt;
    check(shown);
    IShellItem* result = nullptr;
    check(dialog->GetResult(&result));
    const Held<IShellItem> chosen(result);
    wchar_t* path = nullptr;
    check(chosen->GetDisplayName(SIGDN_FILESYSPATH, &path));
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> held(path, CoTaskMemFree);
    return fromWide(path);
}

} // namespace

std::unique_ptr<vcl::OpenDialogPeer> vcl::win32::Backend::openDialog(ControlPeer* owner) {
    return std::make_unique<OpenDialog>(owner);
}
