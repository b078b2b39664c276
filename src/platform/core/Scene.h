#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
    /// Of several objects of one name, the first in depth-first order (parents before
    /// children, children in order) wins. A name or tag is looked up in an index, not by
    /// walking the tree; a path walks only the named chain.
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

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    /// The objects of the tree by name and by tag, in no order; finds sort out which comes first.
    using Index = std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>>;

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    nlohmann::json settings_ = nlohmann::json::object();
    Index byName_;
    Index byTag_;
    std::vector<std::unique_ptr<GameObject>> roots_;  // after the index: freed before it

    /// Enters an object of this scene's tree into the index (its children apart).
    void index(GameObject& object);
    void unindex(GameObject& object);
    /// Enters a whole tree built for this scene.
    void indexTree(GameObject& root);
    /// The object's place in depth-first order: its and its parents' positions among their siblings.
    std::vector<std::size_t> orderKey(const GameObject& object) const;
    /// The objects under a name or tag, in depth-first order (only the first when asked).
    std::vector<GameObject*> inTreeOrder(const Index& index, std::string_view key, bool activeOnly,
                                         bool firstOnly) const;
    GameObject* first(const Index& index, std::string_view key, bool activeOnly) const;
};

} // namespace eng
