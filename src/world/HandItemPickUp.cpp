/*
 * Turns a tap on a world item into the item held. Press and release pass the same radius and
 * clickTime to TapRule, and an accepted release runs TakeObject. The name it writes is what doors
 * and tools compare with the item they need.
 */
#include "world/HandItemPickUp.h"

#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "player/InfoBoxShow.h"
#include "state/VariblesGlobal.h"
#include "world/TapRule.h"

void HandItemPickUp::start() { Player = engine().find("FPSController"); }

void HandItemPickUp::onPointerDown() { TapRule::Press(*this, Player, settings_.radius, clickTime); }

void HandItemPickUp::onPointerUp() {
    // Tested before TapRule::Release, so a release over the icon ends here.
    if (settings_.dropIconTest) {
        ClickUI = releasedOverDropIcon();
        if (ClickUI) return;
    }
    if (TapRule::Release(*this, Player, settings_.radius, clickTime)) TakeObject();
}

// The drop icon lies over the spot where the dropped item lands: its tap must not take it again.
bool HandItemPickUp::releasedOverDropIcon() const {
    const eng::ui::EventSystem* events = eng::ui::EventSystem::current();
    // Being over some widget is not enough; the selected one must also be "IcoDropDown".
    if (!events || !events->isPointerOverWidget()) return false;
    const eng::GameObject* selected = events->currentSelected();
    return selected && selected->name() == "IcoDropDown";
}

void HandItemPickUp::TakeObject() {
    VariblesGlobal::SelectObject = settings_.item;
    ShowMessage();
    if (settings_.hidesItself) gameObject().setActive(false);
}

void HandItemPickUp::ShowMessage() {
    if (settings_.message) InfoBoxShow::Show(engine(), *settings_.message);
}
