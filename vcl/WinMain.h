#pragma once

// The platform's WinMain: the backend this build is for declares it.
#ifdef _WIN32
#include "vcl/win32/WinMain.h"
#else
#include "vcl/qt/WinMain.h"
#endif
