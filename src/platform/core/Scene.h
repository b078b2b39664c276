#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Engine;
class GameObject;

/// The objects of one loaded scene, with its name, build index and the scene file's settings.
class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    /// The "settings" object of the scene file (lighting, fog, navigation ...); empty object if none.
    const nlohmann::json& settings() const { return settings_; }
    void setSettings(nlohmann::json settings) { settings_ = std::move(settings); }

    /// An active object by exact name, or by a path of names from a root ("Canvas/infobox").
    GameObject* find(std::string_view nameOrPath) const;
    /// An object by name or path whether active or not.
    GameObject* findIncludingInactive(std::string_view nameOrPath) const;
    /// The first active object with the tag.
    GameObject* findWithTag(std::string_view tag) const;
    /// Every active object with the tag.
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    /// Visits every object depth first, parents before children; inactive ones too if asked.
    void forEach(const std::function<void(GameObject&)>& visit, bool includeInactive = true) const;

private:
    friend class Engine;
    friend class GameObject;
    friend class SceneBuilder;
    Engine& engine_;
    std::string name_;
    int buildIndex_;
    nlohmann::json settings_ = nlohmann::json::object();
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace eng
