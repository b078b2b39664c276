/*
 * Places the player with its controller switched off, and steps one fixed frame.
 */
#include "support/ChapterScene.h"

#include "platform/physics/CharacterController.h"
#include "platform/services/IAdverts.h"

namespace test {

void ChapterScene::putPlayer(const glm::vec3& p) {
    auto* controller = player().getComponent<eng::CharacterController>();
    if (controller) controller->setEnabled(false);
    player().transform().setPosition(p);
    // The controller ends up enabled even if it was off before the move.
    if (controller) controller->setEnabled(true);
}

void ChapterScene::frame() {
    if (closeAdverts)
        if (auto* ads = engine.service<eng::IAdverts>(); ads && ads->isShowing()) ads->close();
    engine.frame(kDt);
}

} // namespace test
