#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace eng::ui {

/// A label of the interface. Scripts set `text`; it is set again only when something changed.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    /// In layout units (scaled with the canvas).
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Break lines at the rectangle's width; off: one line per paragraph.
    bool wrap = true;
    float lineSpacing = 1.0f;

    void draw(DrawContext& context, const GraphicPlacement& placement) override;
    /// The layout of the last draw (empty before the first).
    const TextLayout& lastLayout() const { return layout_; }

private:
    TextLayout layout_;
    std::string laidText_;
    TextSettings laidSettings_;
    glm::vec2 laidBox_{-1.0f};
};

} // namespace eng::ui
