#pragma once

#include <utility>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// Wraps a script's widget listener so that it does nothing once the script's object is gone:
/// a button can outlive the script that listens to it.
template <class F>
auto whileAlive(eng::Component& owner, F call) {
    return [object = eng::WeakObject(&owner.gameObject()), call = std::move(call)](auto&&... args) {
        if (object) call(std::forward<decltype(args)>(args)...);
    };
}
