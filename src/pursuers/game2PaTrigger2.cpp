/*
 * Turns a player's entry into a state change in the grandpa's shared statics, made only while
 * `CameraPosition` is set; the volume itself keeps no state.
 */
#include "pursuers/game2PaTrigger2.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "pursuers/HideVolumeMesh.h"
#include "pursuers/HumanPaStatics.h"

void game2PaTrigger2::start() { HideVolumeMesh(gameObject()); }

void game2PaTrigger2::onTriggerEnter(eng::GameObject& other) {
    if (other.compareTag("Player") && HumanPaStatics::CameraPosition) HumanPaStatics::State2 = 1;
}

ENG_REGISTER_COMPONENT(game2PaTrigger2)
