#pragma once

#include <functional>
#include <vector>

namespace eng::ui {

/// Functions a widget calls when something happens to it (a click, a new value).
template <class... Args>
class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t count() const { return listeners_.size(); }

    /// Calls every listener once, in the order they were added. A listener may add or remove
    /// listeners; the change counts from the next call.
    void invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& l : snapshot) l(args...);
    }

private:
    std::vector<Listener> listeners_;
};

} // namespace eng::ui
