#pragma once

// The platform's TWinControl: the backend this build is for declares it.
#include "vcl/qt/TWinControl.h"
