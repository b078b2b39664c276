/*
 * Plays the click, shows the loading panel and puts an interstitial before a menu's next step.
 */
#include "frontend/MenuSteps.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/IAdverts.h"
#include "state/AudioManager.h"

void MenuSteps::ClickSound() {
    if (AudioManager::Instance) AudioManager::Instance->PlaySFXClicke();
}

void MenuSteps::AfterInterstitial(eng::Component& owner, std::function<void()> then) {
    auto* ads = owner.engine().service<eng::IAdverts>();
    if (ads && ads->isInterstitialReady()) {
        // The advert may close after the owner is gone, so the callback holds a weak reference and
        // its own copy of `then`.
        eng::WeakObject alive(&owner.gameObject());
        if (ads->showInterstitial([alive, then] {
                if (alive) then();
            }))
            return;
    }
    // Also reached when showInterstitial returns false, so a refused advert does not swallow the
    // step.
    then();
}

void MenuSteps::ShowLoadingPanel(eng::Engine& engine) {
    eng::GameObject* panel = engine.instantiate("UI/PanelLoad", engine.find("Canvas"));
    if (panel) panel->setName("PanelLoad");
}
