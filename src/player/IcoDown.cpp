/*
 * Switches the player between two body heights with two buttons that replace each other on screen.
 * The component's own PositionUP guards each switch, so a repeated press does not move the body or
 * the drop point twice. The state is also copied to VariblesGlobal, where code without access to
 * this component can read it.
 */
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/ActionRegistry.h"
#include "state/VariblesGlobal.h"

/// The crouch and stand buttons. Crouching shrinks the body and lifts the drop point, which
/// sinks with the body, so that dropped items still land on the floor.
class IcoDown : public eng::Component {
public:
    eng::GameObject* Player = nullptr;
    eng::GameObject* FPSimpulse = nullptr;
    eng::GameObject* icoUp = nullptr;
    eng::GameObject* icoDown = nullptr;
    bool PositionUP = true;

    void start() override {
        Player = engine().find("FPSController");
        FPSimpulse = engine().find("FPSimpulse");
        icoUp = engine().find("IcoUp");
        icoDown = engine().find("IcoDown");
        // The shared flag outlives this component, so it is brought in line with the component's
        // own state here.
        VariblesGlobal::PositionUP = PositionUP;
        if (icoUp) icoUp->setActive(false);
    }

    void HumanDown() {
        if (PositionUP) {
            if (icoUp) icoUp->setActive(true);
            if (icoDown) icoDown->setActive(false);
            PositionUP = false;
            if (auto* body = controller()) body->height = CrouchHeight;
            // This lift and the lowering in HumanUp must stay equal and opposite, or the drop
            // point would drift a little with each crouch.
            if (FPSimpulse) FPSimpulse->transform().translate({0.0f, DropPointLift, 0.0f});
        }
        // Written outside the guard, so the shared flag is set even when the press changes nothing
        // else.
        VariblesGlobal::PositionUP = false;
    }

    void HumanUp() {
        if (!PositionUP) {
            if (icoUp) icoUp->setActive(false);
            if (icoDown) icoDown->setActive(true);
            PositionUP = true;
            if (FPSimpulse) FPSimpulse->transform().translate({0.0f, -DropPointLift, 0.0f});
            if (auto* body = controller()) {
                body->height = StandHeight;
                // Out of the floor before the taller body collides again.
                body->setEnabled(false);
                // Player cannot be null here, because controller() returns a body only when Player
                // is set.
                Player->transform().translate({0.0f, 1.0f, 0.0f});
                body->setEnabled(true);
            }
        }
        VariblesGlobal::PositionUP = true;
    }

private:
    static constexpr float CrouchHeight = 0.2f;
    static constexpr float StandHeight = 1.8f;
    static constexpr float DropPointLift = 0.7f;

    // Looked up on each call. When it returns null, a switch still changes the icons, the flags
    // and the drop point, but not the body.
    eng::CharacterController* controller() const {
        return Player ? Player->getComponent<eng::CharacterController>() : nullptr;
    }
};

ENG_REGISTER_COMPONENT(IcoDown)
ENG_REGISTER_ACTION(IcoDown, HumanDown)
ENG_REGISTER_ACTION(IcoDown, HumanUp)
