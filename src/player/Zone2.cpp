#include "platform/core/ComponentRegistry.h"
#include "player/CameraZone.h"

/// The second surveillance zone: its camera always watches.
class Zone2 : public CameraZone {};

ENG_REGISTER_COMPONENT(Zone2)
