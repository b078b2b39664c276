#pragma once

#include <string>

#include "platform/core/Component.h"

namespace eng {
class GameObject;
struct VirtualInput;
} // namespace eng

/// The key and the gamepad button of an on-screen action icon. Pressing either clicks the
/// icon's button, while it can be clicked and no menu has the keys (`menuNavigation`); the glyph
/// beside the icon (the child named by `glyph`, a copy of "UI/KeyGlyph") names the key when the
/// keyboard or the mouse was used last, the button when the gamepad was, and hides for touch.
/// With `whileAimed` the glyph shows only while the dot at the screen centre ("Crosshair") is on
/// something within reach: the hint of the take-and-use that the key does by itself.
class ActionKey : public eng::Component {
public:
    std::string key;  ///< a key name ("G")
    std::string pad;  ///< a gamepad button name ("PadWest")
    bool whileAimed = false;
    std::string glyph = "KeyGlyph";  ///< the child that shows the key, an image with a text

    void start() override;
    void update() override;

    /// What the glyph shows for a gamepad button name: "PadWest" is "X", "PadRB" "RB" ...
    static std::string PadGlyph(const std::string& pad);

private:
    eng::GameObject* glyph_ = nullptr;
    eng::GameObject* crosshair_ = nullptr;

    void Press(eng::VirtualInput& input);
    void ShowGlyph(const eng::VirtualInput& input);
};
