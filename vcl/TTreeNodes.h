#pragma once

// The platform's TTreeNodes: the backend this build is for declares it.
#include "vcl/qt/TTreeNodes.h"
