#pragma once

// The platform's TForm: the backend this build is for declares it.
#include "vcl/qt/TForm.h"
