#pragma once

// The platform's TComponent: the backend this build is for declares it.
#ifdef _WIN32
#include "vcl/win32/TComponent.h"
#else
#include "vcl/qt/TComponent.h"
#endif
