#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace eng::ui {

/// A plain or textured rectangle that can show only a part of itself (a bar's fill).
class Image : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical };

    /// Asset path of a PNG ("textures/ui/joystick.png"); empty: a plain colour.
    std::string sprite;
    /// Share of the rectangle shown, 0 to 1 (1: all of it).
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Where the fill starts: 0 the left or bottom edge, 1 the right or top edge.
    int fillOrigin = 0;
    /// Keep the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;

    /// The shown part of a rectangle (window pixels, y down) and its texture coordinates.
    /// `amount` is clamped to 0..1.
    static Quad filledPart(const Rect& rect, FillMethod method, int origin, float amount);
    static std::optional<FillMethod> parseFillMethod(std::string_view name);

    void draw(DrawContext& context, const GraphicPlacement& placement) override;
};

} // namespace eng::ui
