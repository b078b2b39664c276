/*
 * Shows one setting as text and steps it with two buttons. The key decides everything: start()
 * checks that such a setting exists, finds the child texts and hooks up the buttons, and update()
 * then turns the current value into text through ValueText(). Minus() and Plus() step the shared
 * settings, not a copy in the row, and refresh the text at once.
 */
#include "frontend/SettingRow.h"

#include <cmath>

#include "frontend/MenuLabels.h"
#include "frontend/MenuSteps.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/ActionRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/ComfortSettings.h"
#include "state/VariblesGlobalText.h"

namespace {

// Rounds to the nearest whole number, so 79.99 becomes "80" where a plain cast would give 79.
std::string whole(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

// The row's label: the mouse's look sensitivity keeps the old key "Sensitivity".
std::string labelId(const std::string& key) { return key == "Sensitivity" ? "SensitivityMouse" : key; }

} // namespace

std::string SettingRow::ValueText(const std::string& key, float value, const std::string& language) {
    auto label = [&](const char* id) { return MenuLabels::Get(id, language); };
    if (key == "Volume" || key == "EffectsVolume" || key == "Brightness") return whole(value * 100.0f) + "%";
    if (key == "FieldOfView") return whole(value) + "°";
    if (key == "TextSize") {
        // The percentage comes from TextScale(), which needs an object to work on; a local one
        // carries the value, so the one from Current() is not involved.
        ComfortSettings sized;
        sized.TextSize = value;
        return whole(sized.TextScale() * 100.0f) + "%";
    }
    if (key == "CaptionSize") {
        const char* sizes[] = {"SizeSmall", "SizeNormal", "SizeLarge"};
        // Clamping before rounding keeps the index within the three names: 5 becomes 2,
        // "SizeLarge", and -1 becomes 0, "SizeSmall". A NaN also ends as 0, since fmax returns its
        // other operand.
        return label(sizes[std::lround(std::fmin(std::fmax(value, 0.0f), 2.0f))]);
    }
    if (key == "FrameCap") return value == 0.0f ? label("Unlimited") : whole(value);
    if (key == "Captions" || key == "InvertLook" || key == "HeadBob" || key == "Vibration")
        return label(value != 0.0f ? "On" : "Off");
    return whole(value);
}

void SettingRow::start() {
    // An unknown key stops the setup: value_ stays null, so update() writes nothing, and the two
    // buttons get no listener here.
    if (!ComfortSettings::Find(key)) {
        eng::Log::warning("setting row '" + gameObject().path() + "': no setting '" + key + "'");
        return;
    }
    language_ = VariblesGlobalText::ChosenLanguage(engine());
    if (eng::GameObject* o = gameObject().findChild("SettingLabel"))
        if (auto* text = o->getComponent<eng::ui::Text>()) text->text = MenuLabels::Get(labelId(key), language_);
    if (eng::GameObject* o = gameObject().findChild("SettingValue")) value_ = o->getComponent<eng::ui::Text>();
    auto bind = [this](const char* name, void (SettingRow::*step)()) {
        eng::GameObject* o = gameObject().findChild(name);
        if (auto* button = o ? o->getComponent<eng::ui::Button>() : nullptr)
            button->onClick.addListener([this, step] { (this->*step)(); });
    };
    bind("SettingMinus", &SettingRow::Minus);
    bind("SettingPlus", &SettingRow::Plus);
    // Fills in the value now, so that the row does not show the scene's own text until the next
    // update.
    update();
}

// Every frame: the main menu's sliders change two of the values too.
void SettingRow::update() {
    if (value_) value_->text = ValueText(key, ComfortSettings::Current().Get(key), language_);
}

void SettingRow::Minus() {
    MenuSteps::ClickSound();
    ComfortSettings::Step(engine(), key, -1);
    update();
}

void SettingRow::Plus() {
    MenuSteps::ClickSound();
    ComfortSettings::Step(engine(), key, +1);
    update();
}

ENG_REGISTER_COMPONENT(SettingRow, eng::field("key", &SettingRow::key))
ENG_REGISTER_ACTION(SettingRow, Minus)
ENG_REGISTER_ACTION(SettingRow, Plus)
