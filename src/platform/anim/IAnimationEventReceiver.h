#pragma once

#include <string>

namespace eng {

/// Implemented by scripts whose operations animation events call by name. A script returns
/// true for the names it knows (and runs the operation), false for the others.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual bool onAnimationEvent(const std::string& function) = 0;
};

} // namespace eng
