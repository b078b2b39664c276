#include "platform/ui/DrawList.h"

#include <cmath>

namespace eng::ui {

Turn2 Turn2::then(float radians, glm::vec2 centre) const {
    // Window y points down: a turn that looks counter-clockwise is clockwise in the numbers.
    const float c = std::cos(radians), s = std::sin(radians);
    const glm::mat2 own(glm::vec2(c, -s), glm::vec2(s, c));
    Turn2 out;
    out.linear = linear * own;
    out.offset = linear * (centre - own * centre) + offset;
    out.identity = false;
    return out;
}

void Turn2::turn(Quad& q) const {
    const auto corners = q.drawnCorners();
    for (std::size_t i = 0; i < corners.size(); ++i) q.corners[i] = apply(corners[i]);
    q.turned = true;
}

} // namespace eng::ui
