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

    void start() override;
};
