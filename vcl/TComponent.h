#pragma once

// The platform's TComponent: the backend this build is for declares it.
#include "vcl/qt/TComponent.h"
