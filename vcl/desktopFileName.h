#pragma once

// The desktop entry that the running program belongs to, without ".desktop"; the program
// defines it.
extern const char desktopFileName[];
