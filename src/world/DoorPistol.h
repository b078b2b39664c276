#pragma once

#include "platform/core/Component.h"

/// A door script without behaviour of its own; scenes may carry it.
class DoorPistol : public eng::Component {};
