/*
 * Draws a label in two stages: the string is set into lines, and the placed glyphs are then turned
 * into quads. The first stage is repeated only when the string, the settings or the box size
 * differ from those of the kept layout. Position and tint enter in the second stage, so a label
 * that moves or fades reuses its layout.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/ui/WidgetFields.h"
#include "platform/ui/TextEngine.h"

namespace eng::ui {

void Text::draw(DrawContext& context, const GraphicPlacement& placement) {
    if (text.empty() || placement.tint.a <= 0.0f) return;
    TextSettings settings;
    // Font size 14 at text scale 1.5 and pixel scale -1 gives 21, since abs drops the sign of a
    // mirrored placement.
    settings.pixelSize = static_cast<int>(
        std::lround(static_cast<float>(fontSize) * context.textScale * std::abs(placement.pixelScale.y)));
    settings.alignment = alignment;
    settings.wrap = wrap;
    settings.lineSpacing = lineSpacing;
    const glm::vec2 box = placement.screen.size();
    if (text != laidText_ || !(settings == laidSettings_) || box != laidBox_) {
        layout_ = context.text.layout(text, settings, box);
        laidText_ = text;
        laidSettings_ = settings;
        laidBox_ = box;
    }
    context.text.appendQuads(context.list, layout_, placement.screen.min, placement.tint);
}

} // namespace eng::ui

using eng::ui::Text;
ENG_REGISTER_COMPONENT(Text, eng::field("text", &Text::text), eng::field("color", &Text::color),
                       eng::field("raycastTarget", &Text::raycastTarget), eng::field("fontSize", &Text::fontSize),
                       eng::ui::namedField("alignment", "a text anchor such as \"MiddleCenter\"", &Text::alignment,
                                           &eng::ui::parseTextAnchor),
                       eng::field("wrap", &Text::wrap), eng::field("lineSpacing", &Text::lineSpacing))
