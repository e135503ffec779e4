#pragma once

// The platform's TApplication: the backend this build is for declares it.
#ifdef _WIN32
#include "vcl/win32/TApplication.h"
#else
#include "vcl/qt/TApplication.h"
#endif
