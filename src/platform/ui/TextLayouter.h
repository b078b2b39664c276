#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "platform/ui/TextLayout.h"

namespace eng::ui {

class TextShaper;

/// Sets text in a box: paragraphs at '\n', wrapping at break opportunities when the line
/// is wider than the box, then horizontal and vertical alignment.
class TextLayouter {
public:
    explicit TextLayouter(TextShaper& shaper) : shaper_(shaper) {}

    /// `box` in pixels; a width of 0 or less never wraps.
    TextLayout layout(std::string_view utf8, const TextSettings& settings, glm::vec2 box);

private:
    TextShaper& shaper_;
};

} // namespace eng::ui
