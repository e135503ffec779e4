#pragma once

#include <string>
#include <vector>

class TBitBtn;
class TForm;

// Forms as a user sees and handles them, on every platform: each backend's test driver
// implements these with that platform's own means.
namespace formDriver {

// Shows `form` on the screen, as the application shows its main form.
void show(TForm& form);
bool isShown(TForm& form);

// Clicks `button` as a user does, and returns the message boxes shown meanwhile, each
// "caption: text" as the user reads it, dismissed as the user does.
std::vector<std::string> click(TBitBtn& button);

} // namespace formDriver
