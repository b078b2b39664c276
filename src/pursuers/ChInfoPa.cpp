/*
 * Sets up the shared figure with the grandpa's parameters and silent steps.
 */
#include "pursuers/ChInfoPa.h"

#include "platform/core/ComponentRegistry.h"

ChInfoPa::ChInfoPa() : ChInfoFigure({"die", "search", "idle", "attack", "walk"}, "walk", "CameraGrandPA", true) {}

ENG_REGISTER_COMPONENT(ChInfoPa)
