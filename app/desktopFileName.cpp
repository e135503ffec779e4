#include "vcl/desktopFileName.h"

const char desktopFileName[] = DESKTOP_FILE_NAME;
