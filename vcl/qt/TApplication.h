#pragma once

#include <QApplication>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

#include "vcl/AnsiString.h"
#include "vcl/Exception.h"
#include "vcl/qt/TForm.h"

// The running program: its forms, its message loop and its error box. Constructing one makes
// it the global `Application`.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Gives the program its icon, "MAINICON", when it carries one, and the platform's own
    // texts (its dialogs and boxes) the desktop's language, where Qt has a translation.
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
        forms.emplace_back(form);
        *reference = form;
        form->Load(TFormClass::published);
        if (!mainForm)
            mainForm = form;
    }

    // Shows the main form and handles messages until it is closed.
    void Run();

    // Shows the message in a modal box captioned with the title; returns once it is dismissed.
    void ShowException(const Exception& exception);

    // Runs an event handler inside the message loop's guard: an exception it raises is shown
    // and never reaches Qt.
    void HandleEvent(const std::function<void()>& handler);

private:
    AnsiString title;
    QTranslator platformTexts;
    std::vector<std::unique_ptr<TForm>> forms;
    TForm* mainForm = nullptr;
};

extern TApplication* Application;
