#pragma once

// The platform's TForm: the backend this build is for declares it.
#ifdef _WIN32
#include "vcl/win32/TForm.h"
#else
#include "vcl/qt/TForm.h"
#endif
