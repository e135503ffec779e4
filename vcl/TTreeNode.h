#pragma once

// The platform's TTreeNode: the backend this build is for declares it.
#include "vcl/qt/TTreeNode.h"
