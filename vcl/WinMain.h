#pragma once

// The platform's WinMain: the backend this build is for declares it.
#include "vcl/qt/WinMain.h"
