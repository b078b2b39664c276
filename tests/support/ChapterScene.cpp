#include "support/ChapterScene.h"

#include "platform/physics/CharacterController.h"

namespace test {

void ChapterScene::putPlayer(const glm::vec3& p) {
    auto* controller = player().getComponent<eng::CharacterController>();
    if (controller) controller->setEnabled(false);
    player().transform().setPosition(p);
    if (controller) controller->setEnabled(true);
}

} // namespace test
