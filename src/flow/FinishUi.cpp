/*
 * Leads both button handlers out of an ending, with the way to the menu passing through a rewarded
 * video if one is ready. Without an advert service or a ready video, the menu loads at once.
 */
#include "flow/FinishUi.h"

#include "flow/StoreLink.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/services/IAdverts.h"
#include "platform/ui/ActionRegistry.h"
#include "player/CanvasCopy.h"

void FinishUi::ButtonMainMenu() {
    auto* ads = engine().service<eng::IAdverts>();
    if (ads && ads->isRewardedReady()) {
        eng::WeakObject self(&gameObject());
        // The video may outlive this scene: the callback acts only while the panel is there.
        ads->showRewarded([self](bool earned) {
            if (eng::GameObject* o = self.get())
                if (auto* ui = o->getComponent<FinishUi>()) ui->OnButtonMainMenu(earned);
        });
        return;
    }
    OnButtonMainMenu(false);
}

// The result is ignored, so a video broken off still leads to the menu.
void FinishUi::OnButtonMainMenu(bool) {
    CanvasCopy::Create(engine(), "UI/PanelLoad", "PanelLoad");
    engine().loadScene("main");
}

void FinishUi::RateGame() { OpenStorePage(engine()); }

ENG_REGISTER_COMPONENT(FinishUi)
ENG_REGISTER_ACTION(FinishUi, ButtonMainMenu)
ENG_REGISTER_ACTION(FinishUi, RateGame)
