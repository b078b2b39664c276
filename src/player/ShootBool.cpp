#include "platform/core/ComponentRegistry.h"

/// A marker script that interface pieces may carry; it has no behaviour.
class ShootBool : public eng::Component {};

ENG_REGISTER_COMPONENT(ShootBool)
