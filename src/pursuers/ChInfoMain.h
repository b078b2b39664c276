#pragma once

#include "platform/core/Component.h"

namespace eng {
class GameObject;
}

/// The character viewer "infocharacter": one of the three pursuers at a time, picked by the
/// buttons or at random (the son's button, after a rewarded video), and the way back.
class ChInfoMain : public eng::Component {
public:
    eng::GameObject* Ma = nullptr;
    eng::GameObject* Pa = nullptr;
    eng::GameObject* Dog = nullptr;

    void SelectPa();
    void SelectMa();
    void SelectDog();
    /// Hides all three; after a rewarded video when one is ready, a random one.
    void SelectSon();
    /// A random one of the three (the flag is not looked at).
    void Randam(bool watched);
    /// After an interstitial, "MainMenu".
    void BackMenu();
    void OnbackMeun();

    void start() override;

private:
    void hideAll();
    void showOnly(eng::GameObject* figure);
};
