#pragma once

// The platform's TTreeNode: the backend this build is for declares it.
#ifdef _WIN32
#include "vcl/win32/TTreeNode.h"
#else
#include "vcl/qt/TTreeNode.h"
#endif
