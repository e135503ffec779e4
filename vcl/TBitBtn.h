#pragma once

// The platform's TBitBtn: the backend this build is for declares it.
#ifdef _WIN32
#include "vcl/win32/TBitBtn.h"
#else
#include "vcl/qt/TBitBtn.h"
#endif
