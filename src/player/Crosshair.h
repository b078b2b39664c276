#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace eng {
class GameObject;
namespace ui {
class RectTransform;
}
} // namespace eng

/// The dot at the centre of the view. It grows while the thing under it answers a tap and the
/// player stands within that tap's reach, so that he sees what he can take or use before he
/// tries, small and dark things included.
class Crosshair : public eng::Component {
public:
    /// Size of the dot over a thing that can be tapped, in layout units.
    float FocusSize = 34.0f;

    void start() override;
    void update() override;

    /// The tappable thing under the centre of the view and within its reach, or null.
    eng::GameObject* Focus() const;

private:
    eng::GameObject* Player = nullptr;
    eng::ui::RectTransform* Rect = nullptr;
    glm::vec2 RestSize{14.0f};
};
