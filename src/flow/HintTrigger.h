#pragma once

#include "platform/core/Component.h"

/// An invisible volume that acts once, when the player first walks into it, and then removes
/// itself, so that each hint fires at most once per scene load.
class HintTrigger : public eng::Component {
public:
    void start() override;
    void onTriggerEnter(eng::GameObject& other) override;

protected:
    /// What the hint does on the first entry.
    virtual void Act() = 0;

private:
    bool fired_ = false;
};
