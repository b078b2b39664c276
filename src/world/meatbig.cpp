/*
 * Moves the one "gm_meat" object under the big piece at each cut instead of creating a new piece.
 */
#include "world/meatbig.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"

bool meatbig::Accepts() const { return VariblesGlobal::SelectObject == "Knife"; }

const std::string* meatbig::Refusal() const { return &VariblesGlobalText::Text49; }

void meatbig::TakeObject() {
    engine().instantiate("Sound/SoundPut");
    // If no piece is found, the sound still plays and nothing moves.
    if (eng::GameObject* piece = engine().find("gm_meat"))
        piece->transform().setPosition(transform().position() - glm::vec3(0.0f, 1.0f, 0.0f));
}

ENG_REGISTER_COMPONENT(meatbig)
