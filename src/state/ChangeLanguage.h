#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Button;
class Text;
} // namespace eng::ui

/// One button of the language panel.
struct Language {
    std::string language;              // the language's English name ("German")
    eng::ui::Button* button = nullptr;
    eng::ui::Text* Text = nullptr;     // the button's label
    bool isActive = true;              // whether the button can be pressed

    /// Makes the button pressable exactly when `isActive`.
    void updated();
};

/// The language panel: a button per language; the choice holds until the program ends, and
/// the texts follow from the next scene on. The chosen language's button cannot be pressed.
class ChangeLanguage : public eng::Component {
public:
    std::vector<Language> languages;
    eng::ui::Button* Exit = nullptr;
    eng::ui::Button* open = nullptr;
    eng::GameObject* Panal = nullptr;

    /// Chooses a language for the texts of the next scenes.
    void ShangeLanguage(const std::string& language);
    /// Marks a language as the current one: its button is the only one that cannot be pressed.
    void OnChangeLanguage(const std::string& language);
    /// Closes the panel.
    void back();
    /// Opens the panel.
    void Open();

    void start() override;
};
