#pragma once

// The platform's TTreeNodes: the backend this build is for declares it.
#ifdef _WIN32
#include "vcl/win32/TTreeNodes.h"
#else
#include "vcl/qt/TTreeNodes.h"
#endif
