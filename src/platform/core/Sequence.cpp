/*
 * Each call appends a step that fills just one of its three parts, then returns the same object,
 * so calls chain in order.
 */
#include "platform/core/Sequence.h"

namespace eng {

Sequence& Sequence::then(std::function<void()> action) {
    steps_.push_back({std::move(action), 0.0f, {}});
    return *this;
}

Sequence& Sequence::wait(float seconds) {
    steps_.push_back({{}, seconds, {}});
    return *this;
}

Sequence& Sequence::waitUntil(std::function<bool()> condition) {
    steps_.push_back({{}, 0.0f, std::move(condition)});
    return *this;
}

} // namespace eng
