#include "platform/ui/Gui.h"

#include "platform/ui/TextEngine.h"

namespace eng::ui {

Gui::Scope*& Gui::active() {
    static Scope* scope = nullptr;
    return scope;
}

Gui::Scope::Scope(DrawList& list, TextEngine& text) : previous_(active()), list_(list), text_(text) { active() = this; }

Gui::Scope::~Scope() { active() = previous_; }

void Gui::label(const Rect& rect, std::string_view text, const glm::vec4& color, int fontSize) {
    Scope* scope = active();
    if (!scope || text.empty()) return;
    TextSettings settings;
    settings.pixelSize = fontSize;
    settings.wrap = false;
    const TextLayout layout = scope->text_.layout(text, settings, rect.size());
    scope->text_.appendQuads(scope->list_, layout, rect.min, color);
}

} // namespace eng::ui
