/*
 * Registers DoorPistol with the component registry; it adds no behaviour.
 */
#include "world/DoorPistol.h"

#include "platform/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(DoorPistol)
