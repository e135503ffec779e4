#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "vcl/AnsiString.h"
#include "vcl/Exception.h"
#include "vcl/win32/TComponent.h"
#include "vcl/win32/TForm.h"

// The running program: its forms, its message loop and its error box. There is one, the
// global `Application`, from before WinMain runs until the program ends.
class TApplication : public TComponent {
public:
    explicit TApplication(HINSTANCE instance);

    // Readies the platform's controls, the tree view among the common controls, and makes
    // the application's window.
    void Initialize();

    // The name the running program is shown under outside its windows, and the caption of
    // its error boxes.
    AnsiString Title() const { return title; }
    void SetTitle(const AnsiString& value);

    // The application's window, once initialised: never seen itself, it stands for the
    // running program outside its windows (its taskbar entry, under the title and with the
    // program's icon) and owns the forms, which so have no entry of their own. Minimizing
    // the main form minimizes it; restoring, activating or closing it acts on the main form.
    HWND Handle() const { return handle; }

    // Creates a form owned by the application, stores it in `*reference` and builds it from
    // its description, as the class publishes it; the first form built is the main form. The
    // form stays hidden.
    template <class TFormClass> void CreateForm(TFormClass** reference) {
        auto* form = new TFormClass(this);
        *reference = form;
        form->Load(TFormClass::published);
        if (!mainForm)
            mainForm = form;
    }
    TForm* MainForm() const { return mainForm; }

    // Shows the main form and handles messages until it is closed; Tab and the arrow keys
    // move between its controls as in a dialog.
    void Run();

    // Shows the message in a modal box captioned with the title; returns once it is dismissed.
    void ShowException(const Exception& exception);

    // Runs an event handler inside the message loop's guard: an exception it raises is shown
    // and never reaches the platform's code, which called the handler.
    void HandleEvent(const std::function<void()>& handler);

    // The program's icon, "MAINICON", at `size` pixels, made anew; null when it carries none.
    HICON Icon(int size) const;

    // The bytes of the raw-data resource `name` the program carries; empty when it carries
    // none of that name.
    std::string_view Resource(const std::string& name) const;

    const HINSTANCE Instance;

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);

    HWND handle = nullptr;
    AnsiString title;
    TForm* mainForm = nullptr;
};

extern TApplication* Application;
