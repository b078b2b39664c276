#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Rect.h"

namespace eng::ui {

class SpriteCache;
class TextEngine;

/// What a graphic needs to draw itself.
struct DrawContext {
    DrawList& list;
    TextEngine& text;
    SpriteCache& sprites;
    float textScale = 1.0f;  ///< see `ViewSettings::textScale`
};

/// Where and how one graphic is drawn this frame.
struct GraphicPlacement {
    Rect screen;           ///< window pixels, origin top left
    glm::vec2 pixelScale;  ///< window pixels per layout unit (canvas scale times object scales)
    glm::vec4 tint;        ///< the graphic's colour times its button's tint and its groups' alpha
};

/// A visible interface element with a colour. With `raycastTarget` set it takes the pointer:
/// presses on it go to the widget it belongs to and never reach the world.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    virtual void draw(DrawContext& context, const GraphicPlacement& placement) = 0;
};

} // namespace eng::ui
