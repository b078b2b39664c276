#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Text.h"
#include "state/VariblesGlobalText.h"

/// The panel at the end of the bad ending: its button back to the menu shows up only after
/// five seconds, so that the death sinks in first.
class PanelDeath : public eng::Component {
public:
    float TimerLeft = 5.0f;
    eng::GameObject* bMainMenu = nullptr;

    // On waking rather than at the first update, so that no frame draws the button.
    void awake() override {
        if (eng::GameObject* label = engine().find("TextMainMenu"))
            if (auto* text = label->getComponent<eng::ui::Text>()) text->text = VariblesGlobalText::Text31;
        bMainMenu = engine().find("MainMenu");
        if (bMainMenu) bMainMenu->setActive(false);
    }

    void update() override {
        TimerLeft -= engine().time().deltaTime;
        if (TimerLeft <= 0.0f && bMainMenu) bMainMenu->setActive(true);
    }

    void MainMenu() { engine().loadScene("main"); }
};

ENG_REGISTER_COMPONENT(PanelDeath)
ENG_REGISTER_ACTION(PanelDeath, MainMenu)
