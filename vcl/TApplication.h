#pragma once

#include <functional>
#include <memory>

#include "vcl/AnsiString.h"
#include "vcl/Exception.h"
#include "vcl/TComponent.h"
#include "vcl/TForm.h"

namespace vcl {
class ApplicationPeer;
}

// The running program: its forms, its message loop and its error box. The layer's start-up
// makes it, the global `Application`, before the program's entry runs, and destroys it with
// its forms once the entry has returned.
class TApplication : public TComponent {
public:
    // From the program's arguments, which the platform may take some of.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Readies the platform's controls, and gives the running program its icon, "MAINICON",
    // when it carries one, and the platform's own texts (its dialogs and boxes) the
    // desktop's language.
    void Initialize();

    // The name the running program is shown under outside its windows, and the caption of
    // its error boxes.
    AnsiString Title() const { return title; }
    void SetTitle(const AnsiString& value);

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

    // Shows the main form and handles messages until it is closed; Tab moves between its
    // controls.
    void Run();

    // Shows the message in a modal box captioned with the title; returns once it is dismissed.
    void ShowException(const Exception& exception);

    // Runs an event handler inside the message loop's guard: an exception it raises is shown
    // and never reaches the platform's code, which called the handler.
    void HandleEvent(const std::function<void()>& handler);

    // The platform's part of the running program; only the layer, its backends and their
    // tests look in.
    vcl::ApplicationPeer& peer() const { return *platform; }

private:
    AnsiString title;
    TForm* mainForm = nullptr;
    std::unique_ptr<vcl::ApplicationPeer> platform;
};

extern TApplication* Application;
