#pragma once

#include "platform/core/Component.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Button;
}

/// The privacy question: yes (after an interstitial) or no, a page after a no with a way back,
/// and a button that asks again. The answer is kept (see `Consent`); once the player has
/// answered, the question no longer opens by itself.
class UI_policy : public eng::Component {
public:
    eng::ui::Button* YES = nullptr;
    eng::ui::Button* NO = nullptr;
    eng::ui::Button* BACK = nullptr;
    eng::ui::Button* open = nullptr;
    eng::GameObject* Panel1 = nullptr;  // the question
    eng::GameObject* Panel2 = nullptr;  // the page after a no

    void btnYes();
    void Onbtnyes();
    void btnNo();
    void btnPanel2Back();
    void btnShowPolicy();

    void start() override;
};
