#pragma once

namespace eng {

class Engine;
class Scene;

/// An engine part with its own moments in the frame (physics, navigation, rendering, audio ...).
/// Subsystems run in the order they were added.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    /// The engine is about to destroy the objects of a scene.
    virtual void sceneUnloading(Scene& /*scene*/) {}
    /// A scene's objects exist and have been awoken; static geometry can be built.
    virtual void sceneLoaded(Scene& /*scene*/) {}
    /// Start of a frame: read input devices.
    virtual void input(Engine& /*engine*/) {}
    /// One physics step, after the components' fixedUpdate.
    virtual void fixedStep(float /*dt*/) {}
    /// After the components' update and the timed sequences (navigation, animation, listener).
    virtual void lateUpdate(float /*dt*/) {}
    /// Drawing of the frame (not called in headless runs).
    virtual void render(Engine& /*engine*/) {}
};

} // namespace eng
