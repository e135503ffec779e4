#pragma once

// The platform's TImageList: the backend this build is for declares it.
#include "vcl/qt/TImageList.h"
