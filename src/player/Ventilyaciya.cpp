#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "state/VariblesGlobal.h"

/// The volume of a ventilation duct: inside it the player cannot stand up.
class Ventilyaciya : public eng::Component {
public:
    void onTriggerEnter(eng::GameObject& other) override {
        if (other.compareTag("Player")) VariblesGlobal::tCanvasUpDown = 1;
    }
    void onTriggerExit(eng::GameObject& other) override {
        if (other.compareTag("Player")) VariblesGlobal::tCanvasUpDown = 0;
    }
};

ENG_REGISTER_COMPONENT(Ventilyaciya)
