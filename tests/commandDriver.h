#pragma once

#include <optional>
#include <string>

// The parse command as a user runs it on the program's own main window, on every platform:
// each backend's test driver implements these with that platform's own means. Paths and
// tree texts are UTF-8.
namespace commandDriver {

// The test's own folder, with the files it writes: a path with the platform's separators.
std::string folder();

// The path of `name` in the test's folder.
std::string path(const std::string& name);

// Writes `bytes` as the file `name` in the test's folder, replacing any; returns its path.
std::string write(const std::string& name, const std::string& bytes);

// Clicks "Parse file", answers the open dialog as a user does, typing `path` as the file name
// over what the dialog shows there and confirming it (an empty path confirms what it shows;
// cancelling when there is none, or when the dialog is still there after the answer) and
// returns the tree as text, "a(b, c(d))"; or, in angle brackets, what went wrong: the dialog
// not shown once, a message box, the form's parser left set, a warning the toolkit printed
// (where it prints them).
std::string parse(const std::optional<std::string>& path);

// Whether the program holds the file at `path` open.
bool heldOpen(const std::string& path);

// Whether the platform's open dialog can show the file it is given, so that confirming it as
// it stands takes that file again (a browser's file chooser always starts empty).
extern const bool dialogShowsFileGiven;

} // namespace commandDriver
