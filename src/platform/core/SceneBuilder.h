#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"

namespace eng {

class Engine;
class GameObject;
class Scene;

/// Turns scene and template files into objects with their components and fields.
/// Nothing is awoken here; the engine does that once the objects are in the running scene.
/// Every problem stops the build with one message naming the file, the object's path and
/// the field.
///
/// An instance (`"template": "World/Door"`) may set, besides its root's own keys:
/// - `"fields"`: component name -> fields, for the root's components;
/// - `"overrides"`: path -> values, for any descendant. The path is a chain of child names
///   below the instance root ("Leaf/Knob"), optionally ending in a component's type or script
///   name ("Leaf/MeshRenderer"; a bare "Door" names a root component). Of several children or
///   components of one name, "Name[i]" picks the i-th (from 0); without an index several are an
///   error. An object's values are name, tag, active, position, rotation, scale, and components
///   and children to add; a component's are its fields. Paths name the objects as the template
///   made them (a rename in the same "overrides" moves no other path). Overrides apply after
///   the template's own and before the instance's added components and children.
/// A template file may start from another one (`"extends": "World/Door"`) and add the same
/// keys; a template that contains or extends itself, at any depth, is refused.
class SceneBuilder {
public:
    SceneBuilder(Engine& engine, std::string fileName);

    /// Builds all objects of a scene file into the (not yet active) scene.
    bool buildScene(const nlohmann::json& file, Scene& scene, std::string& error);
    /// Builds one object tree from the template at a resource path, not attached to any scene.
    std::unique_ptr<GameObject> buildTemplate(const nlohmann::json& object, const std::string& resource,
                                              std::string& error);

private:
    Engine& engine_;
    std::string file_;
    std::vector<PendingReference> references_;
    std::vector<GameObject*> builtRoots_;
    std::vector<std::string> templateChain_;  // the templates being built, outermost first

    std::unique_ptr<GameObject> buildObject(const nlohmann::json& j, GameObject* parent, Scene* scene,
                                            const std::string& parentPath, bool templateRoot = false);
    void applyObject(GameObject& object, const nlohmann::json& j, const std::string& path, bool fromTemplate);
    void applyOverrides(GameObject& root, const nlohmann::json& overrides, const std::string& rootPath);
    void addComponent(GameObject& object, const nlohmann::json& j, const std::string& path);
    void applyFields(Component& component, const nlohmann::json& j, const std::string& path,
                     const std::vector<std::string>& skip);
    void resolveReferences(Scene* scene);
};

/// The problem that stops a build (caught inside SceneBuilder).
struct SceneError {
    std::string message;
};

} // namespace eng
