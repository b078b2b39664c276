#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/CanvasSystem.h"

/// Scales a panel evenly to fill `share` of its parent's width or height, whichever is reached
/// first, however the screen is shaped: on a phone held upright the settings board grows to the
/// screen's width instead of staying a small block in its middle.
class FitToScreen : public eng::Component {
public:
    float share = 0.96f;

    void update() override {
        auto* canvas = engine().subsystem<eng::ui::CanvasSystem>();
        eng::GameObject* parent = gameObject().parent();
        if (!canvas || !parent) return;
        const eng::ui::WidgetNode* own = canvas->layout().find(gameObject());
        const eng::ui::WidgetNode* around = canvas->layout().find(*parent);
        const float now = transform().localScale.x;
        if (!own || !around || now <= 0.0f) return;
        const glm::vec2 natural = own->screen.size() / now;
        if (natural.x <= 0.0f || natural.y <= 0.0f) return;
        const glm::vec2 fits = around->screen.size() * share / natural;
        const float scale = std::min(fits.x, fits.y);
        transform().localScale = glm::vec3(scale, scale, 1.0f);
    }
};

ENG_REGISTER_COMPONENT(FitToScreen, eng::field("share", &FitToScreen::share))
