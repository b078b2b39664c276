#pragma once

#include <cmath>
#include <initializer_list>
#include <string>

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"
#include "pursuers/Pursuer.h"
#include "support/ChapterScene.h"

namespace test {

/// A pursuer's state and timers, to put back between cases that share one loaded scene.
struct PursuerState {
    int state = 0;
    float timerSearch = 0.0f, timerDie = 0.0f, timerZastryala = 0.0f, timerAttack = 0.0f, timerAttackOfftime = 0.0f,
          timerSee = 0.0f, angleSee = 0.0f;

    static PursuerState of(const Pursuer& p) {
        return {p.State, p.TimerSearch, p.TimerDie, p.TimerZastryala, p.TimerAttack, p.TimerAttackOfftime, p.TimerSee,
                p.AngleSee};
    }
    void putBack(Pursuer& p) const {
        p.State = state;
        p.TimerSearch = timerSearch;
        p.TimerDie = timerDie;
        p.TimerZastryala = timerZastryala;
        p.TimerAttack = timerAttack;
        p.TimerAttackOfftime = timerAttackOfftime;
        p.TimerSee = timerSee;
        p.AngleSee = angleSee;
    }
};

/// A chapter scene with helpers to stage a pursuer and the player exactly.
class PursuerScene : public ChapterScene {
protected:
    PursuerScene() { closeAdverts = true; }  // the catches are told without their game-over advert

    Pursuer& pursuer(const std::string& name) { return script<Pursuer>(name); }

    /// Leaves only the named pursuers in the scene's play, which begins at once: chapter two's
    /// opening flight, which holds them still, is cut short.
    void keepOnly(std::initializer_list<const char*> keep) {
        if (eng::GameObject* flight = engine.find("PromoGame2")) engine.destroy(*flight);
        VariblesGlobal::PauseGame = false;
        for (const char* name : {"GrandPA", "GrandMA", "DogGrandPa"}) {
            eng::GameObject* o = engine.scene().findIncludingInactive(name);
            if (!o) continue;
            bool kept = false;
            for (const char* k : keep) kept = kept || std::string(k) == name;
            if (!kept) o->setActive(false);
        }
    }
    /// Puts a pursuer at a ground point, facing the yaw (degrees; 0 looks along +z). For the
    /// frame that follows its pivot stands at the player's pivot height, so that distances
    /// and angles to the player are exactly the horizontal ones the test sets up.
    void stage(const std::string& name, float x, float z, float yaw = 0.0f) {
        object(name).transform().setEulerAngles({0.0f, yaw, 0.0f});
        pursuer(name).TeleporteT({x, player().transform().position().y, z});
    }
    /// Puts the player `distance` from the staged pursuer, `angle` degrees off its facing.
    void playerFrom(const std::string& name, float distance, float angle) {
        const glm::vec3 from = position(name);
        const double yaw = angle * 3.14159265358979323846 / 180.0 +
                           std::atan2(object(name).transform().forward().x, object(name).transform().forward().z);
        putPlayer({from.x + static_cast<float>(distance * std::sin(yaw)), from.y,
                   from.z + static_cast<float>(distance * std::cos(yaw))});
    }
    eng::GameObject& bullet() {
        eng::GameObject& b = engine.createObject("bullet");
        b.setTag("bullet");
        return b;
    }
};

} // namespace test
