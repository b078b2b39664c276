#pragma once

namespace eng {
class GameObject;
}
class PlayNextAnimation;

/// One panel of the introduction and the script that plays its clips.
struct Playchapter {
    eng::GameObject* Panal = nullptr;
    PlayNextAnimation* chapter = nullptr;

    void Show();
    void Hide();
};
