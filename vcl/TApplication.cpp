#include "vcl/TApplication.h"

TApplication* Application = nullptr;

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
