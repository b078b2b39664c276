#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace eng::ui {
class Button;
class Image;
} // namespace eng::ui

/// One other game of the list.
struct MoreGameDATA {
    std::string GameUrl;  ///< its store page
    std::string sprite;   ///< its picture (asset path)
    bool Active = true;   ///< shown in the panel
};

/// One button slot of the panel: the slot object, its picture and its button.
struct buttonAds {
    eng::GameObject* panal = nullptr;
    eng::ui::Image* image = nullptr;
    eng::ui::Button* Button = nullptr;

    /// Shows the slot with the game's picture; its button opens the game's page.
    void Setup(const MoreGameDATA& game);
};

/// The panel of more games: the active games of the list fill the slots in order.
class MoreGame : public eng::Component {
public:
    std::vector<eng::GameObject*> slots;     ///< scene field "buttonAds": the slot objects, in screen order
    std::vector<MoreGameDATA> moreGameDATAs; ///< scene
    eng::GameObject* Panal = nullptr;        ///< scene
    eng::GameObject* on = nullptr;           ///< scene: shown while the panel is open
    bool IsShowPanal = false;                ///< scene
    eng::ui::Button* _OpenMoreGame = nullptr;///< scene

    std::vector<buttonAds> buttons;  ///< the slots as records, made at start

    void start() override;
    void OpenMoreGame(bool action);
};
