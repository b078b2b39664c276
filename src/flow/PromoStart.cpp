#include <glm/geometric.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "player/CanvasCopy.h"
#include "state/VariblesGlobal.h"

/// The opening walk of chapter one: between black bars, its object walks to the bench
/// "benchCushion782q1"; meanwhile the game holds the blood overlay (and so the game clock)
/// back. Near the bench the bars go and the walk removes itself.
class PromoStart : public eng::Component {
public:
    glm::vec3 toPos{0.0f};
    eng::WeakObject mCanvasBlack;

    void start() override {
        eng::GameObject* bench = engine().find("benchCushion782q1");
        toPos = bench ? bench->transform().position() : transform().position();
        if (auto* agent = gameObject().getComponent<eng::NavAgent>()) agent->setDestination(toPos);
        VariblesGlobal::tCanvasBlood = 1;
        mCanvasBlack = CanvasCopy::Create(engine(), "UI/CanvasBlack", "CanvasBlack");
    }

    void update() override {
        if (glm::distance(transform().position(), toPos) > kArrived) return;
        VariblesGlobal::tCanvasBlood = 0;
        if (eng::GameObject* bars = mCanvasBlack.get()) engine().destroy(*bars);
        engine().destroy(gameObject());
    }

private:
    static constexpr float kArrived = 2.0f;
};

ENG_REGISTER_COMPONENT(PromoStart)
