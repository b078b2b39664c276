#pragma once

#include <string>

namespace eng {
class GameObject;
}

/// The text shown by a scene object: its interface text, or its text in the world.
class Label {
public:
    /// Writes the text; nothing happens without an object or without a text on it.
    static void Set(eng::GameObject* object, const std::string& text);
};
