/*
 * Locks the button, then leaves the rest to a callback that the wheel runs with the piece it stops
 * on.
 */
#include "monetization/WheelSpin.h"

#include "monetization/ShowPubup.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpinWheel.h"
#include "platform/ui/Text.h"

namespace WheelSpin {

void begin(eng::ui::Button* button, eng::ui::Text* label, eng::Animator* animator, eng::ui::SpinWheel* wheel,
           ShowPubup* pubup, std::function<void()> onClaim) {
    if (button) button->interactable = false;
    if (label) label->text = "Spinning";
    if (animator) animator->setTrigger("spin");
    if (!wheel) return;
    // The callback runs after this function has returned, so it holds a weak reference; if the
    // pop-up's object is gone by then, nothing is shown.
    eng::WeakObject pubupObject(pubup ? &pubup->gameObject() : nullptr);
    wheel->SetSpinEnd([pubupObject, onClaim = std::move(onClaim)](const eng::ui::WheelPiece& piece) {
        auto* shown = pubupObject ? pubupObject->getComponent<ShowPubup>() : nullptr;
        if (!shown) return;
        shown->Setup(piece);
        shown->OnClaimReward(onClaim);
    });
    wheel->Spin();
}

} // namespace WheelSpin
