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
class SceneBuilder {
public:
    SceneBuilder(Engine& engine, std::string fileName);

    /// Builds all objects of a scene file into the (not yet active) scene.
    bool buildScene(const nlohmann::json& file, Scene& scene, std::string& error);
    /// Builds one object tree from a template, not attached to any scene.
    std::unique_ptr<GameObject> buildTemplate(const nlohmann::json& object, std::string& error);

private:
    Engine& engine_;
    std::string file_;
    std::vector<PendingReference> references_;
    std::vector<GameObject*> builtRoots_;
    int templateDepth_ = 0;

    std::unique_ptr<GameObject> buildObject(const nlohmann::json& j, GameObject* parent, Scene* scene,
                                            const std::string& parentPath);
    void applyObject(GameObject& object, const nlohmann::json& j, const std::string& path, bool fromTemplate);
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
