#include "platform/core/SceneBuilder.h"

#include <algorithm>
#include <set>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/WorldBound.h"

namespace eng {

using nlohmann::json;

namespace {
const std::set<std::string> kObjectKeys = {"name", "tag",      "active",   "position", "rotation", "scale",
                                           "components", "children", "template", "fields"};

[[noreturn]] void fail(const std::string& msg) { throw SceneError{msg}; }

glm::vec3 readVec3(const json& j, const std::string& what, const std::string& where) {
    glm::vec3 v;
    if (auto err = detail::readValue(j, v); !err.empty()) fail(where + ": " + what + ": " + err);
    if (!WorldBound::contains(v)) fail(where + ": " + what + ": " + WorldBound::refusal());
    return v;
}
} // namespace

SceneBuilder::SceneBuilder(Engine& engine, std::string fileName) : engine_(engine), file_(std::move(fileName)) {}

bool SceneBuilder::buildScene(const json& file, Scene& scene, std::string& error) {
    try {
        if (!file.is_object()) fail(file_ + ": expected an object with \"objects\"");
        for (auto it = file.begin(); it != file.end(); ++it)
            if (it.key() != "objects" && it.key() != "settings") fail(file_ + ": unknown key '" + it.key() + "'");
        if (file.contains("settings")) {
            if (!file["settings"].is_object()) fail(file_ + ": \"settings\" must be an object");
            scene.setSettings(file["settings"]);
        }
        const json& objects = file.value("objects", json::array());
        if (!objects.is_array()) fail(file_ + ": \"objects\" must be a list");
        for (const auto& o : objects) {
            auto obj = buildObject(o, nullptr, &scene, "");
            obj->refreshActive(true);
            builtRoots_.push_back(obj.get());
            scene.roots_.push_back(std::move(obj));
        }
        resolveReferences(&scene);
        return true;
    } catch (const SceneError& e) {
        error = e.message;
        scene.roots_.clear();
        return false;
    }
}

std::unique_ptr<GameObject> SceneBuilder::buildTemplate(const json& object, std::string& error) {
    try {
        auto obj = buildObject(object, nullptr, nullptr, "");
        obj->refreshActive(true);
        builtRoots_.push_back(obj.get());
        resolveReferences(nullptr);
        return obj;
    } catch (const SceneError& e) {
        error = e.message;
        return nullptr;
    }
}

std::unique_ptr<GameObject> SceneBuilder::buildObject(const json& j, GameObject* parent, Scene* scene,
                                                      const std::string& parentPath) {
    if (!j.is_object()) fail(file_ + ": under '" + parentPath + "': an object must be a JSON object");
    std::string name;
    if (j.contains("name")) {
        if (!j["name"].is_string()) fail(file_ + ": under '" + parentPath + "': \"name\" must be a string");
        name = j["name"].get<std::string>();
    }

    std::unique_ptr<GameObject> object;
    std::string path;
    if (j.contains("template")) {
        if (!j["template"].is_string()) fail(file_ + ": object '" + name + "': \"template\" must be a string");
        std::string resource = j["template"].get<std::string>();
        if (++templateDepth_ > 16) fail(file_ + ": template '" + resource + "' nests too deeply");
        std::string error;
        const json* t = engine_.resources().templateJson(resource, error);
        if (!t) fail(file_ + ": object '" + name + "': template '" + resource + "': " + error);
        std::string savedFile = file_;
        file_ = engine_.resources().templatePath(resource).string();
        object = buildObject(*t, parent, scene, parentPath);
        file_ = savedFile;
        --templateDepth_;
        path = parentPath.empty() ? object->name() : parentPath + "/" + object->name();
        applyObject(*object, j, path, true);
    } else {
        if (name.empty()) fail(file_ + ": under '" + parentPath + "': an object needs a \"name\"");
        object = std::make_unique<GameObject>(engine_, name);
        object->parent_ = parent;
        object->scene_ = scene;
        path = parentPath.empty() ? name : parentPath + "/" + name;
        applyObject(*object, j, path, false);
    }
    return object;
}

void SceneBuilder::applyObject(GameObject& o, const json& j, const std::string& pathIn, bool fromTemplate) {
    std::string where = file_ + ": object '" + pathIn + "'";
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!kObjectKeys.count(it.key())) fail(where + ": unknown key '" + it.key() + "'");
    if (j.contains("fields") && !fromTemplate) fail(where + ": \"fields\" goes with \"template\"");

    if (j.contains("name")) o.name_ = j["name"].get<std::string>();
    std::string path = pathIn;
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) fail(where + ": \"tag\" must be a string");
        o.tag_ = j["tag"].get<std::string>();
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) fail(where + ": \"active\" must be true or false");
        o.activeSelf_ = j["active"].get<bool>();
    }
    o.activeInHierarchy_ = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
    if (j.contains("position")) o.transform_.localPosition = readVec3(j["position"], "position", where);
    if (j.contains("rotation"))
        o.transform_.localRotation = Transform::fromEuler(readVec3(j["rotation"], "rotation", where));
    if (j.contains("scale")) o.transform_.localScale = readVec3(j["scale"], "scale", where);

    if (j.contains("fields")) {
        const json& f = j["fields"];
        if (!f.is_object()) fail(where + ": \"fields\" must map component names to fields");
        for (auto it = f.begin(); it != f.end(); ++it) {
            Component* target = nullptr;
            for (auto& c : o.components_)
                if (c->typeName() == it.key()) target = c.get();
            if (!target) fail(where + ": \"fields\": the template has no component '" + it.key() + "'");
            applyFields(*target, it.value(), path, {});
        }
    }

    if (j.contains("components")) {
        if (!j["components"].is_array()) fail(where + ": \"components\" must be a list");
        for (const auto& c : j["components"]) addComponent(o, c, path);
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) fail(where + ": \"children\" must be a list");
        for (const auto& c : j["children"]) o.children_.push_back(buildObject(c, &o, o.scene_, path));
    }
}

void SceneBuilder::addComponent(GameObject& o, const json& j, const std::string& path) {
    std::string where = file_ + ": object '" + path + "'";
    if (!j.is_object()) fail(where + ": a component must be a JSON object");
    std::string key = j.contains("script") ? "script" : "type";
    if (!j.contains(key) || !j[key].is_string()) fail(where + ": a component needs \"type\" or \"script\"");
    std::string type = j[key].get<std::string>();
    const ComponentRegistry::Entry* entry = ComponentRegistry::instance().find(type);
    if (!entry) fail(where + ": unknown " + key + " '" + type + "'");
    std::unique_ptr<Component> c = entry->create();
    applyFields(*c, j, path, {key});
    o.addComponent(std::move(c));
}

void SceneBuilder::applyFields(Component& c, const json& j, const std::string& path,
                               const std::vector<std::string>& skip) {
    std::string where = file_ + ": object '" + path + "'";
    if (!j.is_object()) fail(where + ": fields of '" + c.typeName() + "' must be an object");
    const ComponentRegistry::Entry* entry = ComponentRegistry::instance().find(c.typeName());
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        if (std::find(skip.begin(), skip.end(), k) != skip.end()) continue;
        if (k == "enabled") {
            if (!it->is_boolean()) fail(where + ": field 'enabled' of '" + c.typeName() + "': expected true or false");
            c.enabled_ = it->get<bool>();
            continue;
        }
        auto f = entry ? entry->fields.find(k) : decltype(entry->fields)::const_iterator{};
        if (!entry || f == entry->fields.end()) fail(where + ": unknown field '" + k + "' of '" + c.typeName() + "'");
        FieldContext ctx{references_};
        std::size_t before = references_.size();
        if (auto err = f->second.apply(c, *it, ctx); !err.empty())
            fail(where + ": field '" + k + "' of '" + c.typeName() + "': " + err);
        for (std::size_t i = before; i < references_.size(); ++i) references_[i].field = where + ": field '" + k + "'";
    }
}

void SceneBuilder::resolveReferences(Scene* scene) {
    auto lookup = [&](const std::string& name) -> GameObject* {
        for (GameObject* root : builtRoots_) {
            if (root->name() == name) return root;
            if (GameObject* found = root->findChild(name)) return found;
        }
        if (scene) return scene->findIncludingInactive(name);
        return engine_.scene().findIncludingInactive(name);
    };
    for (auto& ref : references_) {
        std::vector<GameObject*> objects;
        for (const auto& name : ref.names) {
            GameObject* o = lookup(name);
            if (!o) fail(ref.field + ": no object named '" + name + "'");
            objects.push_back(o);
        }
        ref.assign(objects);
    }
    references_.clear();
}

} // namespace eng
