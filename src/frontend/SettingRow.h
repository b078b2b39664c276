#pragma once

#include <string>

#include "platform/core/Component.h"

namespace eng::ui {
class Text;
}

/// One row of the settings panel: the name of a comfort setting (`key`, a preference key of
/// `ComfortSettings`), its value, and a minus and a plus button ("SettingMinus", "SettingPlus")
/// that step it; a switch or a choice turns round with either. The label "SettingLabel" and the
/// value "SettingValue" are the row's texts, in the player's language.
class SettingRow : public eng::Component {
public:
    std::string key;

    void Minus();
    void Plus();

    void start() override;
    void update() override;

    /// The value as the row shows it ("80%", "75°", "ON" ...), in a language name ("German").
    static std::string ValueText(const std::string& key, float value, const std::string& language);

private:
    eng::ui::Text* value_ = nullptr;
    std::string language_;
};
