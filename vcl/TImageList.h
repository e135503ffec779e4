#pragma once

// The platform's TImageList: the backend this build is for declares it.
#ifdef _WIN32
#include "vcl/win32/TImageList.h"
#else
#include "vcl/qt/TImageList.h"
#endif
