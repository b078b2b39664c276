#pragma once

#include "platform/core/Component.h"

/// The buttons of an ending: back to the menu "main" after a rewarded video when one is ready
/// (whether or not it was watched to its end), and the store page.
class FinishUi : public eng::Component {
public:
    void ButtonMainMenu();
    void OnButtonMainMenu(bool earned);
    void RateGame();
};
