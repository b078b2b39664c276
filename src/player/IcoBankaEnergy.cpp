/*
 * Spends one can per accepted press and starts a countdown kept in shared state, where
 * MeHuman::update runs it down. The label shows the shared count, so it is written at start and
 * again after each drink.
 */
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/ui/ActionRegistry.h"
#include "player/Label.h"
#include "state/VariblesGlobal.h"

/// The energy-drink icon: a drink gives 60 s of extra speed; the icon goes with the last can.
class IcoBankaEnergy : public eng::Component {
public:
    eng::GameObject* TextBankaEnergy = nullptr;

    void start() override {
        TextBankaEnergy = engine().find("TextBankaEnergy");
        Label::Set(TextBankaEnergy, std::to_string(VariblesGlobal::BankaEnergy));
    }

    void StartEnergy() {
        // A press while a drink still runs is ignored, so drinks neither stack nor waste a can.
        if (VariblesGlobal::BankaEnergyTime > 0.0f) return;
        // MeHuman::update grants the speed only while more than 2 s are left, so 60 s here give
        // about 58 s of boost.
        VariblesGlobal::BankaEnergyTime = DrinkSeconds;
        VariblesGlobal::BankaEnergy -= 1;
        Label::Set(TextBankaEnergy, std::to_string(VariblesGlobal::BankaEnergy));
        engine().instantiate("Sound/SoundDrink");
        if (VariblesGlobal::BankaEnergy <= 0) engine().destroy(gameObject());
    }

private:
    static constexpr float DrinkSeconds = 60.0f;
};

ENG_REGISTER_COMPONENT(IcoBankaEnergy)
ENG_REGISTER_ACTION(IcoBankaEnergy, StartEnergy)
