#pragma once

#include <string_view>

#include <glm/vec4.hpp>

#include "platform/ui/DrawList.h"
#include "platform/ui/Rect.h"

namespace eng::ui {

class TextEngine;

/// Immediate-mode drawing for components' onGui: what is drawn lasts one frame, over the
/// widgets. Outside the interface draw the calls do nothing.
class Gui {
public:
    /// A text in a rectangle of window pixels (origin top left), from its top-left corner.
    static void label(const Rect& rect, std::string_view text, const glm::vec4& color = glm::vec4(1.0f),
                      int fontSize = 14);

    /// The outline of a rectangle of window pixels, `thickness` pixels wide, inside it.
    static void frame(const Rect& rect, const glm::vec4& color, float thickness);

    /// Collects the calls into a list while it lives (the canvas system opens one around onGui).
    class Scope {
    public:
        Scope(DrawList& list, TextEngine& text);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Scope* previous_;
        DrawList& list_;
        TextEngine& text_;
        friend class Gui;
    };

private:
    static Scope*& active();
};

} // namespace eng::ui
