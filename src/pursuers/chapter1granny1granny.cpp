#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "pursuers/FilmFigure.h"
#include "pursuers/chapter1granny1grannyStatics.h"
#include "state/VariblesGlobal.h"

/// The granny of her film: waits facing the player, then attacks when the rig says so.
class chapter1granny1granny : public FilmFigure, public chapter1granny1grannyStatics {
public:
    void start() override {
        if (VariblesGlobal::BadEndNumber != 0) {
            engine().destroy(gameObject());
            return;
        }
        Action = 0;
        FindAnimator();
    }

    void update() override {
        FacePlayer();
        if (Action == 1) SetAnimate("attack");
    }
};

ENG_REGISTER_COMPONENT(chapter1granny1granny, eng::field("Player", &chapter1granny1granny::Player))
