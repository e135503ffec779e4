#pragma once

// The platform's TBitBtn: the backend this build is for declares it.
#include "vcl/qt/TBitBtn.h"
