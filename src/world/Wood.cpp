/*
 * Hides the loose board at start and shows it when the nailed one is sawn and destroyed.
 */
#include "world/Wood.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"

void Wood::start() {
    ToolTap::start();
    // Kept because TakeObject needs the board again after it has been hidden.
    wood = engine().find("gm_wood");
    if (wood) wood->setActive(false);
}

bool Wood::Accepts() const { return VariblesGlobal::SelectObject == "Saw"; }

const std::string* Wood::Refusal() const { return &VariblesGlobalText::Text8; }

void Wood::TakeObject() {
    if (wood) wood->setActive(true);
    engine().destroy(gameObject());
}

ENG_REGISTER_COMPONENT(Wood)
