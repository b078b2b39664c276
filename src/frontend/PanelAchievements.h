#pragma once

#include "platform/core/Component.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Button;
class Text;
} // namespace eng::ui

/// The achievements panel of the main menu: the four achievements, a check mark by each one
/// earned (the others' marks are removed when the panel starts).
class PanelAchievements : public eng::Component {
public:
    eng::ui::Button* Open = nullptr;
    eng::ui::Button* colse = nullptr;
    eng::GameObject* panal = nullptr;
    eng::ui::Text* TextAchive1 = nullptr;
    eng::ui::Text* TextAchive2 = nullptr;
    eng::ui::Text* TextAchive3 = nullptr;
    eng::ui::Text* TextAchive4 = nullptr;
    eng::GameObject* Acheck1 = nullptr;
    eng::GameObject* Acheck2 = nullptr;
    eng::GameObject* Acheck3 = nullptr;
    eng::GameObject* Acheck4 = nullptr;

    void open();
    void Colose();

    void start() override;
};
