/*
 * Turns a button press into a moving projectile. A press is refused while PlayerHide is 1 or when
 * no charge is left; otherwise one charge is spent, the counter label is rewritten and the new
 * bullet is pushed once. The ammunition count is shared state, which MeHuman also reads to fill
 * the same label.
 */
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/ActionRegistry.h"
#include "player/InfoBoxShow.h"
#include "player/Label.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"

/// The shoot button of the stun gun: fires one charge from the muzzle along the view.
class IcoShoot : public eng::Component {
public:
    eng::GameObject* PlayerC = nullptr;
    eng::GameObject* BulletPos = nullptr;

    void start() override {
        PlayerC = engine().find("FirstPersonCharacter");
        BulletPos = engine().find("BulletPos");
    }

    void Shoot() {
        // Refused silently, unlike the empty gun below, which shows a message.
        if (VariblesGlobal::PlayerHide == 1) return;
        if (VariblesGlobal::Ammo <= 0) {
            InfoBoxShow::Show(engine(), VariblesGlobalText::Text1);
            return;
        }
        VariblesGlobal::Ammo -= 1;
        Label::Set(engine().find("IcoBulletText"), std::to_string(VariblesGlobal::Ammo));
        // Without a muzzle object the bullet starts at the world origin.
        glm::vec3 muzzle = BulletPos ? BulletPos->transform().position() : glm::vec3(0.0f);
        // The quaternion takes w first, so this is no rotation; the direction of flight comes from
        // the force alone.
        eng::GameObject* bullet = engine().instantiate("bullet", muzzle, glm::quat(1, 0, 0, 0));
        eng::Rigidbody* body = bullet ? bullet->getComponent<eng::Rigidbody>() : nullptr;
        // The push follows PlayerC's forward direction, not the muzzle's.
        if (body && PlayerC) body->addForce(PlayerC->transform().forward() * ShotForce);
        engine().instantiate("Sound/electricsound", transform().position(), glm::quat(1, 0, 0, 0));
    }

private:
    static constexpr float ShotForce = 1300.0f;
};

ENG_REGISTER_COMPONENT(IcoShoot)
ENG_REGISTER_ACTION(IcoShoot, Shoot)
