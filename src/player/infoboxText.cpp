#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "player/Label.h"
#include "state/VariblesGlobal.h"

/// The info box: shows the message it was made for during 5 s, then removes itself.
class infoboxText : public eng::Component {
public:
    float TimeLeft = 5.0f;

    void start() override { Label::Set(engine().find("infoboxText"), VariblesGlobal::infoboxText); }

    void update() override {
        TimeLeft -= engine().time().deltaTime;
        if (TimeLeft <= 0.0f) engine().destroy(gameObject());
    }
};

ENG_REGISTER_COMPONENT(infoboxText)
