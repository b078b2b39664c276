/*
 * Sets up the shared figure with the granny's parameters and silent steps.
 */
#include "pursuers/ChInfoMa.h"

#include "platform/core/ComponentRegistry.h"

ChInfoMa::ChInfoMa() : ChInfoFigure({"die", "search", "idle", "attack", "walk"}, "walk", "CameraGrandMA", true) {}

ENG_REGISTER_COMPONENT(ChInfoMa)
