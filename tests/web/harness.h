#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The user of a test's page: the harness that runs it in the browser (browser), asked over
// the DevTools protocol to act as a user does, and to tell what only the browser knows.
namespace harness {

// Sends `request`, then handles the program's events until the harness has answered it, as
// a user's input comes while the program runs; the answer.
nlohmann::json ask(nlohmann::json request);

// The middle of the page's element `element`, {"x": X, "y": Y} on the page.
nlohmann::json middle(int element);
// Clicks the middle of the page's element `element` with the mouse, once or twice.
void click(int element, int clicks = 1);
// Presses `keys` one after another, as names of keys ("F2", "Enter") or characters.
void press(const std::vector<std::string>& keys);

// A text the page made for the program (UTF-8, to be freed), taken and freed.
std::string taken(char* text);

// The boxes shown since the last call, each "ICON box, MODALITY, caption: text", each
// dismissed as it came, with its OK button.
std::vector<std::string> boxes();

} // namespace harness
