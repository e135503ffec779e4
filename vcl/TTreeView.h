#pragma once

// The platform's TTreeView: the backend this build is for declares it.
#ifdef _WIN32
#include "vcl/win32/TTreeView.h"
#else
#include "vcl/qt/TTreeView.h"
#endif
