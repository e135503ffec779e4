#pragma once

// The platform's TOpenDialog: the backend this build is for declares it.
#ifdef _WIN32
#include "vcl/win32/TOpenDialog.h"
#else
#include "vcl/qt/TOpenDialog.h"
#endif
