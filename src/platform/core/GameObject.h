#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentKind.h"
#include "platform/core/Transform.h"

namespace eng {

class Engine;
class Scene;

/// A named object of a scene: tag, active flag, parent and children, a transform and components.
/// Objects are owned by their parent (or by the scene at the root) and are destroyed only
/// by `Engine::destroy`, at the end of a frame.
class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    /// Renames the object; finds by name see the new name at once.
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    std::uint64_t id() const { return id_; }

    /// The object's own flag.
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and all its parents.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Shows or hides the object and, with it, its children.
    void setActive(bool active);
    /// Marked as never moving, hiding or going away, it and its subtree (scene key "static");
    /// see `StaticPieces` for what is merged.
    bool isStatic() const { return static_; }
    void setStatic(bool isStatic) { static_ = isStatic; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    /// Moves the object under a new parent (null: the scene root). With keepWorld the
    /// world placement stays; otherwise the local values stay.
    void setParent(GameObject* parent, bool keepWorld = false);
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    /// A descendant by name or by a path of names ("Body/Head"), active or not.
    GameObject* findChild(std::string_view nameOrPath) const;
    /// The path of names from the scene root, for messages.
    std::string path() const;

    /// Adds a component; it is awoken and enabled at once if the object is active in a running scene.
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentKind<T>::of(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = ComponentKind<T>::of(*c)) out.push_back(t);
        return out;
    }
    /// The first component of the type on this object or a descendant (active ones unless asked).
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// The first component of the type on this object or a parent.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Engine& engine() const { return engine_; }
    Scene* scene() const { return scene_; }
    /// In the engine's active scene (its hooks are delivered).
    bool live() const;
    /// True once destroy was asked for; the object goes away at the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneBuilder;

    Engine& engine_;
    Scene* scene_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    std::uint64_t id_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool indexed_ = false;      // in its scene's name and tag index
    std::size_t nameSlot_ = 0;  // its place in the index's list for its name
    std::size_t tagSlot_ = 0;   // and for its tag
    bool static_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    void refreshActive(bool parentActive);
    void setSceneRecursive(Scene* scene);
};

/// A handle that does not keep its object alive: `get()` is null once the object was destroyed.
class WeakObject {
public:
    WeakObject() = default;
    WeakObject(GameObject* object);  // NOLINT: converting on purpose
    GameObject* get() const;
    explicit operator bool() const { return get() != nullptr; }
    GameObject* operator->() const { return get(); }

private:
    Engine* engine_ = nullptr;
    std::uint64_t id_ = 0;
};

} // namespace eng
