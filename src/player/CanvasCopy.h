#pragma once

#include <string>

namespace eng {
class Engine;
class GameObject;
} // namespace eng

/// Interface pieces made from templates: a copy of the template, named as the scripts look it
/// up, attached under the interface root "Canvas" keeping the template's own local placement.
class CanvasCopy {
public:
    /// The copy, or null (with the engine's log line) when the template cannot be loaded.
    static eng::GameObject* Create(eng::Engine& engine, const std::string& resourcePath, const std::string& name);
};
