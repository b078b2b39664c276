/*
 * Keeps actions in one shared map, keyed by component type and method name.
 */
#include "platform/ui/ActionRegistry.h"

namespace eng::ui {

ActionRegistry& ActionRegistry::instance() {
    // Built on first use, so registrars can add to it during static initialisation.
    static ActionRegistry registry;
    return registry;
}

void ActionRegistry::add(const std::string& type, const std::string& name, Action action) {
    // A repeated pair replaces the earlier action.
    actions_[{type, name}] = std::move(action);
}

const ActionRegistry::Action* ActionRegistry::find(const std::string& type, const std::string& name) const {
    auto it = actions_.find({type, name});
    return it == actions_.end() ? nullptr : &it->second;
}

} // namespace eng::ui
