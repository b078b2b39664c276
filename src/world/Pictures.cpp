#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/render/TextMesh.h"
#include "state/VariblesGlobalText.h"

/// A sign in the world: its text, in the language chosen at the scene's start, is the entry
/// its `Number` names; other numbers leave the scene's text.
class Pictures : public eng::Component {
public:
    int Number = 0;

    void start() override {
        auto* text = gameObject().getComponent<eng::TextMesh>();
        const std::string* entry = Entry();
        if (text && entry) text->text = *entry;
    }

private:
    const std::string* Entry() const {
        switch (Number) {
        case 1: return &VariblesGlobalText::NO_translate1;
        case 2: return &VariblesGlobalText::NO_translate2;
        case 3: return &VariblesGlobalText::Text19;
        case 4: return &VariblesGlobalText::Text36;
        case 5: return &VariblesGlobalText::Text47;
        case 6: return &VariblesGlobalText::Text48;
        case 7: return &VariblesGlobalText::Text52;
        default: return nullptr;
        }
    }
};

ENG_REGISTER_COMPONENT(Pictures, eng::field("Number", &Pictures::Number))
