/*
 * Draws a sprite or a plain colour as a single quad, cut down to the filled share. Drawing first
 * fits the rectangle to the sprite's proportions if asked, then cuts it, so the fill is measured
 * on the fitted picture and not on the whole layout rectangle.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/WidgetFields.h"
#include "platform/core/Engine.h"
#include "platform/ui/SpriteCache.h"

namespace eng::ui {

Quad Image::filledPart(const Rect& rect, FillMethod method, int origin, float amount) {
    const float t = std::clamp(amount, 0.0f, 1.0f);
    Quad q;
    q.min = rect.min;
    q.max = rect.max;
    q.uvMin = {0.0f, 0.0f};
    q.uvMax = {1.0f, 1.0f};
    if (method == FillMethod::Horizontal) {
        const float w = rect.size().x * t;
        // Position and texture coordinate are cut by the same share, so the picture is cropped and
        // not squeezed. For x from 100 to 300 and a share of 0.25, origin 0 shows 100 to 150 with
        // u 0 to 0.25, and any other origin shows 250 to 300 with u 0.75 to 1.
        if (origin == 0) q.max.x = rect.min.x + w, q.uvMax.x = t;
        else q.min.x = rect.max.x - w, q.uvMin.x = 1.0f - t;
    } else {
        // Window rows and texture rows both run downwards: the bottom edge is max.
        const float h = rect.size().y * t;
        if (origin == 0) q.min.y = rect.max.y - h, q.uvMin.y = 1.0f - t;
        else q.max.y = rect.min.y + h, q.uvMax.y = t;
    }
    return q;
}

std::optional<Image::FillMethod> Image::parseFillMethod(std::string_view name) {
    // Names must match exactly, including case; anything else gives no value.
    if (name == "Horizontal") return FillMethod::Horizontal;
    if (name == "Vertical") return FillMethod::Vertical;
    return std::nullopt;
}

void Image::draw(DrawContext& context, const GraphicPlacement& placement) {
    std::shared_ptr<const Bitmap> bitmap;
    if (!sprite.empty()) bitmap = context.sprites.get(engine().resources().assetPath(sprite));
    Rect rect = placement.screen;
    if (preserveAspect && bitmap && bitmap->width > 0 && bitmap->height > 0) {
        const glm::vec2 size = rect.size();
        const float aspect = static_cast<float>(bitmap->width) / static_cast<float>(bitmap->height);
        // The tighter side decides: a square sprite in a 200 by 100 rectangle has aspect 1 against
        // 2, so the height rules and it becomes 100 by 100.
        const glm::vec2 fitted = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y)
                                                          : glm::vec2(size.x, size.x / aspect);
        rect.min = rect.center() - fitted * 0.5f;
        rect.max = rect.min + fitted;
    }
    Quad q = filledPart(rect, fillMethod, fillOrigin, fillAmount);
    // An empty fill leaves a quad without area, which is dropped here together with fully
    // transparent ones.
    if (q.max.x <= q.min.x || q.max.y <= q.min.y || placement.tint.a <= 0.0f) return;
    q.color = placement.tint;
    q.bitmap = std::move(bitmap);
    context.list.quads.push_back(std::move(q));
}

} // namespace eng::ui

using eng::ui::Image;
ENG_REGISTER_COMPONENT(Image, eng::field("color", &Image::color), eng::field("raycastTarget", &Image::raycastTarget),
                       eng::field("sprite", &Image::sprite), eng::field("fillAmount", &Image::fillAmount),
                       eng::ui::namedField("fillMethod", "\"Horizontal\" or \"Vertical\"", &Image::fillMethod,
                                           &Image::parseFillMethod),
                       eng::field("fillOrigin", &Image::fillOrigin), eng::field("preserveAspect", &Image::preserveAspect))
