#include "vcl/TApplication.h"

#include "vcl/backend.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr), platform(vcl::backend().application(argc, argv)) {
    Application = this;
}

// The forms first, while the platform still runs.
TApplication::~TApplication() {
    DestroyComponents();
    platform.reset();
    Application = nullptr;
}

void TApplication::Initialize() {
    platform->initialize(title);
}

void TApplication::SetTitle(const AnsiString& value) {
    title = value;
    platform->setTitle(value);
}

void TApplication::Run() {
    if (mainForm)
        platform->run(mainForm->peer());
}

void TApplication::ShowException(const Exception& exception) {
    platform->showException(title, exception.Message);
}

// The message loop's guard: whatever an event handler raises is shown, and goes no further.
void TApplication::HandleEvent(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Exception& exception) {
        ShowException(exception);
    } catch (const std::exception& exception) {
        ShowException(Exception(exception.what()));
    } catch (...) {
        ShowException(Exception("Unknown exception"));
    }
}
