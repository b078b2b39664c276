/*
 * Shows the prize of a spin and pays it out on the claim. Setup stores the amount and sets
 * unpaid_; ClaimReward clears it, adds the coins to the Demo component and runs the action given
 * to OnClaimReward.
 */
#include "monetization/ShowPubup.h"

#include <string>

#include "monetization/Demo.h"
#include "platform/core/ComponentField.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/SpinWheel.h"
#include "platform/ui/Text.h"
#include "monetization/MenuSound.h"

void ShowPubup::Setup(const eng::ui::WheelPiece& piece) {
    MenuSound::open();
    Coins = piece.Amount;
    if (coins) coins->text = "+" + std::to_string(Coins);
    // Setup can run again for later spins; without bound_ each run would add another listener to
    // the same button.
    if (ClaimButton && !bound_) {
        eng::WeakObject self(&gameObject());
        ClaimButton->onClick.addListener([self] {
            if (auto* pubup = self ? self->getComponent<ShowPubup>() : nullptr) pubup->ClaimReward();
        });
        bound_ = true;
    }
    unpaid_ = true;
    if (Panal) Panal->setActive(true);
}

void ShowPubup::ClaimReward() {
    if (!unpaid_) return;
    unpaid_ = false;
    MenuSound::click();
    if (Panal) Panal->setActive(false);
    if (Demo_) {
        Demo_->MyCoins += Coins;
        Demo_->updateCoins();
    }
    // Runs after the coins are added. The action stays stored after the call, until OnClaimReward
    // replaces it.
    if (claimAction_) claimAction_();
    if (Demo_) Demo_->ClosePanal();
}

ENG_REGISTER_COMPONENT(ShowPubup, eng::field("Panal", &ShowPubup::Panal), eng::componentField("coins", &ShowPubup::coins),
                       eng::componentField("ClaimButton", &ShowPubup::ClaimButton),
                       eng::componentField("Demo", &ShowPubup::Demo_))
ENG_REGISTER_ACTION(ShowPubup, ClaimReward)
