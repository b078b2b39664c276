#pragma once

#include <functional>

namespace eng {
class Animator;
}
namespace eng::ui {
class Button;
class SpinWheel;
class Text;
} // namespace eng::ui

class ShowPubup;

/// What the wheel's three spins share: the button rests reading "Spinning", the animator gets
/// its "spin" trigger, the wheel turns, and the piece it stops on goes to the pop-up, whose claim
/// then runs `onClaim`.
namespace WheelSpin {

void begin(eng::ui::Button* button, eng::ui::Text* label, eng::Animator* animator, eng::ui::SpinWheel* wheel,
           ShowPubup* pubup, std::function<void()> onClaim);

} // namespace WheelSpin
