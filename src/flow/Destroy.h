#pragma once

#include "platform/core/Component.h"

/// Removes its object once `DestroyTimer` seconds have passed.
class Destroy : public eng::Component {
public:
    float DestroyTimer = 0.0f;

    void update() override;
};
