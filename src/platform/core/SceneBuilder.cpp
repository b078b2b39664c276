/*
 * Builds a tree of GameObjects from scene or template JSON and refuses unknown keys and wrong
 * types with a message naming the file and the object. buildObject recurses through templates and
 * children, applyObject writes an object's values, and applyFields hands component values to the
 * registered fields. References to other objects are gathered in references_ on the way and
 * resolved last, since a name may belong to an object built later. A refusal is thrown as
 * SceneError from any depth, and the two public entry points turn it into a failed result with the
 * message in `error`.
 */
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
// A key outside this set is refused, so a misspelled one shows up as an error instead of being
// ignored. A new key must be added here as well as handled in applyObject.
const std::set<std::string> kObjectKeys = {"name",       "tag",      "active",   "position", "rotation", "scale",
                                           "components", "children", "template", "extends",  "fields",   "overrides",
                                           "static"};
// What an override of a descendant object may set: its own values and additions, never its template.
const std::set<std::string> kOverrideKeys = {"name",  "tag",        "active",  "position",
                                             "rotation", "scale", "components", "children"};

[[noreturn]] void fail(const std::string& msg) { throw SceneError{msg}; }

glm::vec3 readVec3(const json& j, const std::string& what, const std::string& where) {
    glm::vec3 v;
    if (auto err = detail::readValue(j, v); !err.empty()) fail(where + ": " + what + ": " + err);
    // The bound holds for whatever is read through here, so for rotation and scale as well as
    // position.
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
        // A const json must not be indexed with a missing key, so contains comes before operator[]
        // here and in the rest of the builder.
        if (file.contains("settings")) {
            if (!file["settings"].is_object()) fail(file_ + ": \"settings\" must be an object");
            scene.setSettings(file["settings"]);
        }
        // value returns a copy, which the const reference keeps alive through the loop. Without
        // the key the scene is simply built with no objects.
        const json& objects = file.value("objects", json::array());
        if (!objects.is_array()) fail(file_ + ": \"objects\" must be a list");
        for (const auto& o : objects) {
            auto obj = buildObject(o, nullptr, &scene, "");
            obj->refreshActive(true);
            // The raw pointer is taken before the move below and stays good, since moving the
            // unique_ptr does not move the object.
            builtRoots_.push_back(obj.get());
            // Indexing waits until the root is complete: applyObject writes name_ and tag_
            // directly, and a change after indexing would leave the object listed under its old
            // key.
            scene.indexTree(*obj);
            scene.roots_.push_back(std::move(obj));
        }
        // Runs after all roots are in place, so an object may refer to one listed later in the
        // file.
        resolveReferences(&scene);
        return true;
    } catch (const SceneError& e) {
        error = e.message;
        // Drops the roots finished before the failure, so the scene is not left half filled.
        scene.roots_.clear();
        return false;
    }
}

std::unique_ptr<GameObject> SceneBuilder::buildTemplate(const json& object, const std::string& resource,
                                                        std::string& error) {
    try {
        // The chain starts with the template itself, so one that leads back to itself is caught at
        // its first repetition.
        templateChain_.assign(1, resource);
        // Built with neither parent nor scene: the tree is not indexed here, and the caller owns
        // it.
        auto obj = buildObject(object, nullptr, nullptr, "", true);
        obj->refreshActive(true);
        builtRoots_.push_back(obj.get());
        resolveReferences(nullptr);
        return obj;
    } catch (const SceneError& e) {
        error = e.message;
        return nullptr;
    }
}

// An object that names a template is first built from the template's JSON, and then its own JSON
// is applied on top. Templates may themselves extend others; the object is created in the
// innermost call and each level outwards applies its values later, so the outermost value wins.
std::unique_ptr<GameObject> SceneBuilder::buildObject(const json& j, GameObject* parent, Scene* scene,
                                                      const std::string& parentPath, bool templateRoot) {
    if (!j.is_object()) fail(file_ + ": under '" + parentPath + "': an object must be a JSON object");
    std::string name;
    if (j.contains("name")) {
        if (!j["name"].is_string()) fail(file_ + ": under '" + parentPath + "': \"name\" must be a string");
        name = j["name"].get<std::string>();
    }
    // Used in messages before the object exists: parent "Canvas" and name "box" give "Canvas/box".
    // For an unnamed instance the name part stays empty.
    std::string label = parentPath.empty() ? name : parentPath + "/" + name;
    if (j.contains("template") && j.contains("extends"))
        fail(file_ + ": object '" + label + "': \"template\" and \"extends\" do not go together");
    if (j.contains("extends") && !templateRoot)
        fail(file_ + ": object '" + label +
             "': \"extends\" goes at the root of a template file; an instance names its template with \"template\"");

    std::unique_ptr<GameObject> object;
    std::string path;
    const char* key = j.contains("extends") ? "extends" : "template";
    if (j.contains(key)) {
        if (!j[key].is_string()) fail(file_ + ": object '" + label + "': \"" + key + "\" must be a string");
        std::string resource = j[key].get<std::string>();
        // The chain holds the templates now being built, not all those used, so siblings may share
        // a template. With a and b on the chain, b naming a is refused as "a -> b -> a".
        if (std::find(templateChain_.begin(), templateChain_.end(), resource) != templateChain_.end()) {
            std::string chain;
            for (const auto& r : templateChain_) chain += r + " -> ";
            fail(file_ + ": object '" + label + "': template '" + resource + "' contains itself: " + chain + resource);
        }
        // Sixteen templates may be open at once; a seventeenth is refused, which bounds the
        // recursion through templates.
        if (templateChain_.size() >= 16) fail(file_ + ": template '" + resource + "' nests too deeply");
        std::string error;
        const json* t = engine_.resources().templateJson(resource, error);
        if (!t) fail(file_ + ": object '" + label + "': template '" + resource + "': " + error);
        // While the template is being built, messages name its file. The name goes back before
        // applyObject, so a mistake in the instance's own keys is reported against the instance's
        // file.
        std::string savedFile = file_;
        file_ = engine_.resources().templatePath(resource).string();
        templateChain_.push_back(resource);
        object = buildObject(*t, parent, scene, parentPath, true);
        templateChain_.pop_back();
        file_ = savedFile;
        const std::string& own = name.empty() ? object->name() : name;  // the copy's name wins in messages
        path = parentPath.empty() ? own : parentPath + "/" + own;
        applyObject(*object, j, path, true);
    } else {
        if (name.empty()) fail(file_ + ": under '" + parentPath + "': an object needs a \"name\"");
        object = std::make_unique<GameObject>(engine_, name);
        // Both must be set before applyObject, which reads the parent's active state and passes
        // the scene on to the children. The parent's child list receives the object only after
        // this call returns.
        object->parent_ = parent;
        object->scene_ = scene;
        path = label;
        applyObject(*object, j, path, false);
    }
    return object;
}

// Serves new objects, template instances and override targets alike; a key that is absent leaves
// the present value alone, which is how an instance keeps what its template set. "fields" and
// "overrides" run before "components" and "children", so they reach what the template brought and
// not what this JSON adds.
void SceneBuilder::applyObject(GameObject& o, const json& j, const std::string& pathIn, bool fromTemplate) {
    std::string where = file_ + ": object '" + pathIn + "'";
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!kObjectKeys.count(it.key())) fail(where + ": unknown key '" + it.key() + "'");
    if (j.contains("fields") && !fromTemplate) fail(where + ": \"fields\" goes with \"template\"");
    if (j.contains("overrides") && !fromTemplate) fail(where + ": \"overrides\" goes with \"template\" or \"extends\"");

    std::string path = pathIn;
    if (j.contains("name")) {
        if (!j["name"].is_string()) fail(where + ": \"name\" must be a string");
        o.name_ = j["name"].get<std::string>();
    }
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) fail(where + ": \"tag\" must be a string");
        o.tag_ = j["tag"].get<std::string>();
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) fail(where + ": \"active\" must be true or false");
        o.activeSelf_ = j["active"].get<bool>();
    }
    // The parent's flag is already known, because its values are applied before its children are
    // built. An override can change the state after the children exist, and this line updates just
    // the one object; both entry points call refreshActive on the root once the tree is complete.
    o.activeInHierarchy_ = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
    if (j.contains("static")) {
        if (!j["static"].is_boolean()) fail(where + ": \"static\" must be true or false");
        o.static_ = j["static"].get<bool>();
    }
    if (j.contains("position")) o.transform_.localPosition = readVec3(j["position"], "position", where);
    if (j.contains("rotation"))
        o.transform_.localRotation = Transform::fromEuler(readVec3(j["rotation"], "rotation", where));
    if (j.contains("scale")) o.transform_.localScale = readVec3(j["scale"], "scale", where);

    if (j.contains("fields")) {
        const json& f = j["fields"];
        if (!f.is_object()) fail(where + ": \"fields\" must map component names to fields");
        for (auto it = f.begin(); it != f.end(); ++it) {
            Component* target = nullptr;
            // The loop does not stop at a match, so of several components with this type name the
            // last one gets the fields. An override such as 'Leaf[0]' can single one out.
            for (auto& c : o.components_)
                if (c->typeName() == it.key()) target = c.get();
            if (!target) fail(where + ": \"fields\": the template has no component '" + it.key() + "'");
            applyFields(*target, it.value(), path, {});
        }
    }
    if (j.contains("overrides")) applyOverrides(o, j["overrides"], path);

    if (j.contains("components")) {
        if (!j["components"].is_array()) fail(where + ": \"components\" must be a list");
        for (const auto& c : j["components"]) addComponent(o, c, path);
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) fail(where + ": \"children\" must be a list");
        // New children go after those from the template, and one with the same name as a template
        // child is added beside it, not merged into it.
        for (const auto& c : j["children"]) o.children_.push_back(buildObject(c, &o, o.scene_, path));
    }
}

namespace {
/// "Leaf[2]" -> ("Leaf", 2); "Leaf" -> ("Leaf", -1). False when the brackets are malformed.
bool splitIndex(const std::string& segment, std::string& name, int& index) {
    index = -1;
    name = segment;
    auto open = segment.find('[');
    if (open == std::string::npos) return segment.find(']') == std::string::npos;
    // For "Leaf[2]" the size is 7 and open is 4, so 6 > 6 is false and the one digit at position 5
    // is cut out. "Leaf[]" has size 6, and 6 > 5 refuses it; "[2]" is refused for its missing
    // name.
    if (segment.back() != ']' || open == 0 || open + 2 > segment.size() - 1) return false;
    std::string digits = segment.substr(open + 1, segment.size() - open - 2);
    // At most four digits, so stoi cannot overflow; a sign or a space is refused too.
    if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    name = segment.substr(0, open);
    index = std::stoi(digits);
    return true;
}

/// The one match of a name among several, by index or because it is alone.
template <class T>
T* pick(const std::vector<T*>& matches, int index, const std::string& fail, const std::string& name,
        const char* what) {
    // A negative index means that none was written. An index past the end throws, even with no
    // matches at all, so null comes back only for a plain name that matches nothing.
    if (index >= 0) {
        if (static_cast<std::size_t>(index) >= matches.size())
            throw SceneError{fail + ": there are " + std::to_string(matches.size()) + " " + what + " '" + name + "'"};
        return matches[static_cast<std::size_t>(index)];
    }
    // A plain name must be unique: three matches for "Leaf" give a message offering 'Leaf[0]' to
    // 'Leaf[2]'.
    if (matches.size() > 1)
        throw SceneError{fail + ": " + std::to_string(matches.size()) + " " + what + " '" + name + "': name one as '" +
                         name + "[0]' to '" + name + "[" + std::to_string(matches.size() - 1) + "]'"};
    return matches.empty() ? nullptr : matches.front();
}
} // namespace

// A key is a path below the root. With root "Tree", "Arm/Leaf[1]" steps to the child Arm and then
// to its second child Leaf or, if no child has that name, to its second component of type Leaf. An
// index counts among matches of the same name, not among all siblings.
void SceneBuilder::applyOverrides(GameObject& root, const json& overrides, const std::string& rootPath) {
    std::string where = file_ + ": object '" + rootPath + "'";
    if (!overrides.is_object()) fail(where + ": \"overrides\" must map paths to values");
    struct Target {
        GameObject* object;
        Component* component;
        std::string path;
        const json* values;
    };
    // Every path is found before any value is set, so that a rename does not move another path.
    std::vector<Target> targets;
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const std::string& key = it.key();
        std::string fault = where + ": override '" + key + "'";
        Target t{&root, nullptr, rootPath, &it.value()};
        std::vector<std::string> segments;
        for (std::size_t start = 0;;) {
            auto slash = key.find('/', start);
            segments.push_back(key.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        for (std::size_t i = 0; i < segments.size(); ++i) {
            std::string name;
            int index = -1;
            if (segments[i].empty() || !splitIndex(segments[i], name, index))
                fail(fault + ": '" + segments[i] + "' is not a name or 'Name[index]'");
            std::vector<GameObject*> children;
            for (auto& c : t.object->children_)
                if (c->name_ == name) children.push_back(c.get());
            std::vector<Component*> components;
            // Components are considered for the last segment alone, since nothing can lie below a
            // component.
            if (i + 1 == segments.size())
                for (auto& c : t.object->components_)
                    if (c->typeName() == name) components.push_back(c.get());
            if (!children.empty() && !components.empty())
                fail(fault + ": '" + name + "' is both a child and a component of '" + t.path + "'");
            if (!components.empty()) {
                t.component = pick(components, index, fault, name, "components");
                break;
            }
            GameObject* child = pick(children, index, fault, name, "children named");
            if (!child) fail(fault + ": '" + t.path + "' has no child or component '" + name + "'");
            t.object = child;
            t.path += "/" + child->name_;
        }
        // Keys for an object are checked in this first pass, before any target is changed. Values
        // for a component are left to applyFields in the second.
        if (!t.component) {
            if (!it->is_object()) fail(fault + ": the value must be an object");
            for (auto k = it->begin(); k != it->end(); ++k)
                if (!kOverrideKeys.count(k.key())) fail(fault + ": an override cannot set '" + k.key() + "'");
        }
        targets.push_back(std::move(t));
    }
    // Targets are applied in the sorted key order of json, so if "Leaf" and "Leaf[0]" name the
    // same object, the second has the last word. The pointers hold while children are appended,
    // because the lists may reallocate but the objects do not move.
    for (const Target& t : targets) {
        if (t.component)
            applyFields(*t.component, *t.values, t.path, {});
        else
            applyObject(*t.object, *t.values, t.path, false);
    }
}

void SceneBuilder::addComponent(GameObject& o, const json& j, const std::string& path) {
    std::string where = file_ + ": object '" + path + "'";
    if (!j.is_object()) fail(where + ": a component must be a JSON object");
    // "script" takes precedence, and just the chosen key is skipped as a field: with both present,
    // "type" is treated as an ordinary field name.
    std::string key = j.contains("script") ? "script" : "type";
    if (!j.contains(key) || !j[key].is_string()) fail(where + ": a component needs \"type\" or \"script\"");
    std::string type = j[key].get<std::string>();
    const ComponentRegistry::Entry* entry = ComponentRegistry::instance().find(type);
    if (!entry) fail(where + ": unknown " + key + " '" + type + "'");
    std::unique_ptr<Component> c = entry->create();
    // Fields are set before the component is attached, so the object receives it already
    // configured; if a field is refused, the unique_ptr frees it.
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
        // Accepted for any component without being registered, as it is a member of Component
        // itself.
        if (k == "enabled") {
            if (!it->is_boolean()) fail(where + ": field 'enabled' of '" + c.typeName() + "': expected true or false");
            c.enabled_ = it->get<bool>();
            continue;
        }
        // The empty iterator only gives both branches one type. It is never compared or read,
        // because the test for a missing entry comes first on the next line.
        auto f = entry ? entry->fields.find(k) : decltype(entry->fields)::const_iterator{};
        if (!entry || f == entry->fields.end()) fail(where + ": unknown field '" + k + "' of '" + c.typeName() + "'");
        FieldContext ctx{references_};
        std::size_t before = references_.size();
        if (auto err = f->second.apply(c, *it, ctx); !err.empty())
            fail(where + ": field '" + k + "' of '" + c.typeName() + "': " + err);
        // Labels the references this field has just added: with 3 there before and 2 added,
        // entries 3 and 4. It has to happen now, since by the time they are resolved file_ may
        // name another file.
        for (std::size_t i = before; i < references_.size(); ++i) references_[i].field = where + ": field '" + k + "'";
    }
}

// The trees built here are searched before the scene, so a template copy finds its own parts ahead
// of objects of the same name elsewhere. Without a scene the search goes on in the engine's
// current one. Inactive scene objects count as well.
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
        // Reached once all names of the reference are found, so a missing name never leaves it
        // partly assigned.
        ref.assign(objects);
    }
    // Cleared so that a further build with this builder does not assign them again.
    references_.clear();
}

} // namespace eng
