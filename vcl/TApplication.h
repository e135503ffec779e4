#pragma once

// The platform's TApplication: the backend this build is for declares it.
#include "vcl/qt/TApplication.h"
