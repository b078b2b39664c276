#pragma once

#include <string>

#include "platform/core/Component.h"

namespace eng {

/// Leaves a scene for another at once when a preference holds a value: a scene set up to be
/// seen once ("key": "forstStart", "value": 1, "sceneName": "MainMenu").
class PreferenceSceneSwitch : public Component {
public:
    std::string key;
    int value = 1;
    std::string sceneName;

    void awake() override;
};

} // namespace eng
