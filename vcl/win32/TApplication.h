#pragma once

#include <windows.h>

#include <functional>

#include "vcl/AnsiString.h"
#include "vcl/Exception.h"
#include "vcl/win32/TComponent.h"
#include "vcl/win32/TForm.h"

// The running program: its forms, its message loop and its error box. There is one, the
// global `Application`, from before WinMain runs until the program ends.
class TApplication : public TComponent {
public:
    explicit TApplication(HINSTANCE instance);

    // Readies the platform's controls: the tree view among the common controls.
    void Initialize();

    // The name the running program is shown under outside its windows, and the caption of
    // its error boxes.
    AnsiString Title() const { return title; }
    void SetTitle(const AnsiString& value) { title = value; }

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

    const HINSTANCE Instance;

private:
    AnsiString title;
    TForm* mainForm = nullptr;
};

extern TApplication* Application;
