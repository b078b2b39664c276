/*
 * Each frame copies the joystick's direction and the touch drag into the FirstPersonController on
 * the same object. The controls are looked up once, by object name, at start; one that is not
 * found counts as zero input, so the other still works. Without the controller the update does
 * nothing.
 */
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/FixedJoystick.h"
#include "platform/ui/TouchField.h"
#include "player/FirstPersonController.h"
#include "state/VariblesGlobal.h"

/// Feeds the body and the look from the on-screen controls: the joystick walks (not while the
/// player hides), the touch field's drag turns the view.
class MoveScript : public eng::Component {
public:
    eng::ui::FixedJoystick* MoveJoystick = nullptr;
    eng::GameObject* JumpButton = nullptr;
    eng::ui::TouchField* TouchField = nullptr;
    int State = 0;
    float TimerAchiev = 0.0f;

    void start() override {
        eng::GameObject* stick = engine().find("Fixed Joystick");
        MoveJoystick = stick ? stick->getComponent<eng::ui::FixedJoystick>() : nullptr;
        JumpButton = engine().find("JoyButton");
        eng::GameObject* field = engine().find("TouchField");
        TouchField = field ? field->getComponent<eng::ui::TouchField>() : nullptr;
        body_ = gameObject().getComponent<FirstPersonController>();
    }

    void update() override {
        if (!body_) return;
        glm::vec2 stick = MoveJoystick ? MoveJoystick->Direction() : glm::vec2(0.0f);
        // Hiding writes zero instead of skipping the line: a skipped write would leave the last
        // stick direction in RunAxis.
        body_->RunAxis = VariblesGlobal::PlayerHide != 0 ? glm::vec2(0.0f) : stick;
        body_->m_MouseLook.LookAxis = TouchField ? TouchField->TouchDist : glm::vec2(0.0f);
    }

private:
    FirstPersonController* body_ = nullptr;
};

ENG_REGISTER_COMPONENT(MoveScript)
