#pragma once

// The platform's TTreeView: the backend this build is for declares it.
#include "vcl/qt/TTreeView.h"
