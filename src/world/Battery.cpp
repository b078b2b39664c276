/*
 * Turns a picked-up battery into one more stun-gun charge, held in the shared count.
 */
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "player/InfoBoxShow.h"
#include "player/Label.h"
#include "state/VariblesGlobal.h"
#include "state/VariblesGlobalText.h"
#include "world/SupplyPickUp.h"

/// A stun-gun charge.
class Battery : public SupplyPickUp {
protected:
    void Count() override {
        VariblesGlobal::Ammo += 1;
        // Written after the count is raised, so going from 1 to 2 shows "2".
        Label::Set(engine().find("IcoBulletText"), std::to_string(VariblesGlobal::Ammo));
        InfoBoxShow::Show(engine(), VariblesGlobalText::Text2);
    }
};

ENG_REGISTER_COMPONENT(Battery)
