/*
 * Turns a key or gamepad button press into a click on the icon's own button, and keeps the glyph
 * beside it in step with the last used device. update() handles the press first and the glyph
 * second, and does nothing without a VirtualInput service. The icons share one list of names
 * already used this frame, so a press serves a single icon.
 */
#include "player/ActionKey.h"

#include <algorithm>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/VirtualInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Crosshair.h"

namespace {

// One press clicks one icon: the crouch button shows the stand button, which must not take the
// same press in the same frame.
struct Taken {
    int frame = -1;
    std::vector<std::string> keys;
};
Taken& taken() {
    static Taken t;
    return t;
}

// The first caller in a frame gets true for a name, later ones false; a new frame number empties
// the list.
bool takeOnce(int frame, const std::string& name) {
    Taken& t = taken();
    if (t.frame != frame) {
        t.frame = frame;
        t.keys.clear();
    }
    if (std::find(t.keys.begin(), t.keys.end(), name) != t.keys.end()) return false;
    t.keys.push_back(name);
    return true;
}

} // namespace

std::string ActionKey::PadGlyph(const std::string& pad) {
    if (pad == "PadSouth") return "A";
    if (pad == "PadEast") return "B";
    if (pad == "PadWest") return "X";
    if (pad == "PadNorth") return "Y";
    if (pad == "PadStart") return "START";
    if (pad == "PadBack") return "BACK";
    // Other names lose their prefix; one without "Pad" comes back as it is, and an empty one stays
    // empty, which hides the glyph.
    return pad.starts_with("Pad") ? pad.substr(3) : pad;
}

void ActionKey::start() {
    glyph_ = gameObject().findChild(glyph);
    // Looked up only here: if whileAimed is turned on later, crosshair_ stays null and the glyph
    // stays hidden.
    if (whileAimed) crosshair_ = engine().find("Crosshair");
}

void ActionKey::update() {
    auto* input = engine().service<eng::VirtualInput>();
    if (!input) return;
    Press(*input);
    ShowGlyph(*input);
}

void ActionKey::Press(eng::VirtualInput& input) {
    if (input.menuNavigation) return;
    auto* button = gameObject().getComponent<eng::ui::Button>();
    if (!button) return;
    for (const std::string& name : {key, pad}) {
        if (name.empty() || !input.wasPressed(name)) continue;
        if (takeOnce(engine().time().frameCount, name)) button->click();
        // The first pressed name ends the loop even when another icon took it, so key and pad
        // together give one click.
        return;
    }
}

void ActionKey::ShowGlyph(const eng::VirtualInput& input) {
    if (!glyph_) return;
    std::string shown;
    if (input.lastDevice == eng::InputDevice::Gamepad) shown = PadGlyph(pad);
    else if (input.lastDevice != eng::InputDevice::Touch) shown = key;
    if (whileAimed) {
        auto* dot = crosshair_ ? crosshair_->getComponent<Crosshair>() : nullptr;
        if (!dot || !dot->Focus()) shown.clear();
    }
    glyph_->setActive(!shown.empty());
    if (auto* text = glyph_->getComponent<eng::ui::Text>()) text->text = shown;
    // Wide enough for the word of a button ("START"); a square for one letter.
    if (auto* rect = glyph_->getComponent<eng::ui::RectTransform>())
        rect->sizeDelta.x = std::max(rect->sizeDelta.y, 24.0f + 16.0f * static_cast<float>(shown.size()));
}

ENG_REGISTER_COMPONENT(ActionKey, eng::field("key", &ActionKey::key), eng::field("pad", &ActionKey::pad),
                       eng::field("whileAimed", &ActionKey::whileAimed), eng::field("glyph", &ActionKey::glyph))
