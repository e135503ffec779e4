#pragma once

#include <functional>

#include "vcl/TComponent.h"

// An event handler that is told only who raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;
