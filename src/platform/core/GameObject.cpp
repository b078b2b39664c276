/*
 * Keeps three things in step as an object is renamed, moved, switched on or off or given
 * components: its place in the ownership tree, its cached active state and its entry in the
 * scene's index. Active state flows down from parent to children through refreshActive, which
 * tells the engine about the components of a live object. WeakObject stays outside this ownership
 * and looks its object up by id.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace eng {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), id_(engine.registerObject(*this)), transform_(*this) {}

GameObject::~GameObject() {
    if (indexed_) scene_->unindex(*this);
    engine_.unregisterObject(*this);
}

void GameObject::setName(std::string name) {
    // The index files the object under its name, so the entry must come out while name_ still
    // holds the old one.
    if (indexed_) {
        scene_->unindex(*this);
        name_ = std::move(name);
        scene_->index(*this);
    } else {
        name_ = std::move(name);
    }
}

void GameObject::setTag(std::string tag) {
    if (indexed_) {
        scene_->unindex(*this);
        tag_ = std::move(tag);
        scene_->index(*this);
    } else {
        tag_ = std::move(tag);
    }
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// The cached flag changes before the engine is told, so hooks already see the new state. A child's
// own flag is untouched: under a hidden parent it has activeSelf true and activeInHierarchy false.
void GameObject::refreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (live()) {
            // By index, with the size read again on each pass, because a hook may add a component
            // and reallocate the vector.
            for (std::size_t i = 0; i < components_.size(); ++i) {
                if (now)
                    engine_.componentActivated(*components_[i]);
                else
                    engine_.componentStopped(*components_[i]);
            }
        }
    }
    // Over a copy: a child's hook may move it (or a sibling) to another parent.
    std::vector<GameObject*> children;
    children.reserve(children_.size());
    for (auto& child : children_) children.push_back(child.get());
    for (GameObject* child : children)
        if (child->parent_ == this) child->refreshActive(activeInHierarchy_);
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a loop
    // Read before relinking, since afterwards the same local values would be measured from the new
    // parent.
    glm::vec3 worldPos = transform_.position();
    glm::quat worldRot = transform_.rotation();

    // Holds ownership between the two lists; erasing the entry without moving it out first would
    // destroy this object.
    std::unique_ptr<GameObject> self;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
        if (it != list.end()) {
            self = std::move(*it);
            list.erase(it);
        }
    };
    if (parent_)
        take(parent_->children_);
    else if (scene_)
        take(scene_->roots_);
    if (!self) return;  // not owned by anything we know: leave it

    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else if (scene_) {
        scene_->roots_.push_back(std::move(self));
    }
    if (keepWorld) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
    }
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// The first name of a path must be a direct child; the last may lie deeper. "Body/Head" also finds
// Body/Neck/Head, because the search below Body is for a plain name, which tries direct children
// and then descends. If one Body has no Head, the next Body is tried.
GameObject* GameObject::findChild(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name_ != head) continue;
        if (slash == std::string_view::npos) return child.get();
        if (GameObject* found = child->findChild(path.substr(slash + 1))) return found;
    }
    if (slash != std::string_view::npos) return nullptr;
    for (const auto& child : children_)
        if (GameObject* found = child->findChild(path)) return found;
    return nullptr;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    engine_.registerComponent(c);
    if (live() && activeInHierarchy_) engine_.componentActivated(c);
    return c;
}

bool GameObject::live() const { return scene_ && scene_ == engine_.scene_.get(); }

void GameObject::setSceneRecursive(Scene* scene) {
    // Must run while scene_ still points at the old scene, whose index holds the entry.
    if (indexed_ && scene_ != scene) scene_->unindex(*this);
    scene_ = scene;
    if (scene_ && !indexed_) scene_->index(*this);
    for (auto& child : children_) child->setSceneRecursive(scene);
}

WeakObject::WeakObject(GameObject* object) {
    if (object) {
        engine_ = &object->engine();
        id_ = object->id();
    }
}

// The lookup goes through the engine, so a non-null handle must not be used after its engine is
// gone.
GameObject* WeakObject::get() const { return engine_ ? engine_->objectById(id_) : nullptr; }

} // namespace eng
