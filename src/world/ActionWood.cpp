/*
 * Only with "Wood" in the hand does Accepts pass; TakeObject then empties SelectObject, so one
 * board is laid once.
 */
#include "world/ActionWood.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "player/NoRender.h"
#include "state/VariblesGlobal.h"

void ActionWood::start() {
    ToolTap::start();
    // The pointer is kept because TakeObject shows this same object again.
    set_wood = engine().find("set_wood");
    if (set_wood) set_wood->setActive(false);
}

bool ActionWood::Accepts() const { return VariblesGlobal::SelectObject == "Wood"; }

void ActionWood::TakeObject() {
    VariblesGlobal::SelectObject = "";
    NoRender::HideMesh(gameObject());
    if (set_wood) set_wood->setActive(true);
}

ENG_REGISTER_COMPONENT(ActionWood)
