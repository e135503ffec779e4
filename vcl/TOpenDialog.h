#pragma once

// The platform's TOpenDialog: the backend this build is for declares it.
#include "vcl/qt/TOpenDialog.h"
