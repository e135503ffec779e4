#pragma once

// The platform's TWinControl: the backend this build is for declares it.
#ifdef _WIN32
#include "vcl/win32/TWinControl.h"
#else
#include "vcl/qt/TWinControl.h"
#endif
