#pragma once

#include <cstddef>
#include <string>

#include <glm/vec3.hpp>

namespace eng {

class Engine;
class GameObject;
class Sequence;
class Transform;

/// A body or character controller touching a solid collider.
struct Contact {
    GameObject* other = nullptr;  ///< the object touched
    glm::vec3 point{0.0f};        ///< a world point of the contact
    glm::vec3 normal{0.0f};       ///< pointing away from the other object
};

/// A behaviour attached to an object. The engine calls the hooks at fixed moments:
/// awake (once, when its object is first active), onEnable/onDisable (each time it starts or
/// stops running), start (once, before its first update), update (each frame), fixedUpdate
/// (at the physics rate), the pointer, trigger and contact events, onGui (interface drawing)
/// and onDestroy (when its object goes away at the end of a frame).
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    /// Switches the behaviour on or off (onEnable/onDisable follow when its object is active).
    void setEnabled(bool on);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// The registered type name ("Door", "BoxCollider"), empty for unregistered types.
    const std::string& typeName() const { return typeName_; }

    // Lifecycle and event hooks; all do nothing unless overridden.
    /// Plain geometry that may be merged into a scene's static geometry at load (a mesh, a solid
    /// box or mesh collider; see `StaticPieces`).
    virtual bool isStaticGeometry() const { return false; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    /// The engine stops calling update, fixedUpdate and onGui on a component whose class
    /// leaves them as they are here (the first call tells it).
    virtual void update();
    virtual void fixedUpdate();
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    virtual void onTriggerEnter(GameObject& /*other*/) {}
    virtual void onTriggerExit(GameObject& /*other*/) {}
    virtual void onContact(const Contact& /*contact*/) {}
    virtual void onGui();
    virtual void onDestroy() {}

protected:
    /// Runs a timed sequence owned by this component: the steps up to the first wait run now,
    /// the rest between frames. It stops when the object is destroyed or deactivated.
    void startSequence(Sequence sequence);
    /// Stops every sequence this component started.
    void stopSequences();

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentRegistry;
    friend class SceneBuilder;
    GameObject* owner_ = nullptr;
    std::size_t slot_ = 0;  // index in the engine's update list
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool running_ = false;  // onEnable delivered and not yet onDisable
};

} // namespace eng
