#include "flow/ChapterTwoEscape.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "player/NoRender.h"
#include "state/VariblesGlobal.h"

/// The unseen volume at the far end of the bridge: the player who reaches it has escaped.
class Game2FinishMost : public eng::Component {
public:
    eng::GameObject* Player = nullptr;

    void start() override {
        NoRender::HideMesh(gameObject());
        Player = engine().find("FPSController");
    }

    void onTriggerEnter(eng::GameObject& other) override {
        if (other.compareTag("Player")) EscapeChapterTwo(engine(), VariblesGlobal::Achievement2, 1);
    }
};

ENG_REGISTER_COMPONENT(Game2FinishMost)
