#pragma once

#include <string>

#include "platform/core/Component.h"

namespace eng {
class Engine;
}

/// A menu label in the player's language, set when it starts: `key` names an entry of the
/// game's text table ("Text25") or one of the menus' own labels ("Achievements", see
/// `MenuLabels`). It goes on an object with a text, after the scene's `VariblesGlobalText`.
class MenuText : public eng::Component {
public:
    std::string key;

    /// The language of the texts, as the text table chooses it: the menu's choice, else the system's.
    static std::string Language(eng::Engine& engine);

    void start() override;
};
