/*
 * Sets up the shared figure with the dog's animator parameters, leaving its step volume unchanged.
 */
#include "pursuers/ChInfoDog.h"

#include "platform/core/ComponentRegistry.h"

ChInfoDog::ChInfoDog() : ChInfoFigure({"isIdle", "isWalking", "isWalking2", "isAttacking", "isEat"}, "isWalking2", "CameraDogPA", false) {}

ENG_REGISTER_COMPONENT(ChInfoDog)
