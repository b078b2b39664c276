/*
 * Turns immediate-mode calls into quads on the draw list of the innermost living scope. Each scope
 * remembers the one before it and restores it when it ends, so scopes may nest but must end in
 * reverse order.
 */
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

void Gui::frame(const Rect& r, const glm::vec4& color, float t) {
    Scope* scope = active();
    if (!scope) return;
    auto quad = [&](glm::vec2 min, glm::vec2 max) {
        Quad q;
        q.min = min;
        q.max = max;
        q.color = color;
        scope->list_.quads.push_back(q);
    };
    // The top and bottom strips span the full width and the sides fit between them, so corners are
    // not drawn twice, which would show with a translucent colour.
    quad(r.min, {r.max.x, r.min.y + t});
    quad({r.min.x, r.max.y - t}, r.max);
    quad({r.min.x, r.min.y + t}, {r.min.x + t, r.max.y - t});
    quad({r.max.x - t, r.min.y + t}, {r.max.x, r.max.y - t});
}

} // namespace eng::ui
