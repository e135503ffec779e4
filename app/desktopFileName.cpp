/*
 * Stores the DESKTOP_FILE_NAME macro's text in a constant array.
 */
#include "vcl/WinMain.h"

// Const here means internal linkage unless an earlier declaration says extern.
const char desktopFileName[] = DESKTOP_FILE_NAME;
